#pragma once
// A named factory that builds a fresh node tree: the engine's form of an object template. Instantiating
// builds the tree under an inactive staging node and then moves it under its parent, so the components'
// Awake runs only once the factory has set their fields. Code that must read the template's own data
// uses the prototype: one tree built once, kept inactive and never placed among the active scene.

#include <functional>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/core/Node.h"

namespace ss {

class ObjectTemplate : public Asset {
  public:
    /// Fills `root` (already named after the template) with components and children.
    using Factory = std::function<void(Node& root)>;
    using Builder = Factory;

    ObjectTemplate() = default;
    explicit ObjectTemplate(Factory factory) : build(std::move(factory)) {}
    ObjectTemplate(std::string name, Factory factory) : build(std::move(factory)) {
        SetName(std::move(name));
    }

    /// Builds a new tree whose root carries the template's name under `parent` (nullptr: a new scene
    /// root). With `worldPositionStays` the root keeps the placement the factory gave it; otherwise its
    /// local values are kept. Needs a current engine.
    Node& Instantiate(Node* parent = nullptr, bool worldPositionStays = true) const;
    /// The tree built once for reading the template's data. It sits under an inactive scene root named
    /// "<name> (prototype)", so none of its components ever wakes; rebuilt when a scene change has
    /// destroyed it. Needs a current engine.
    Node& Prototype() const;

  private:
    Factory build;
    mutable Handle<Node> prototypeHolder;
};

}  // namespace ss
