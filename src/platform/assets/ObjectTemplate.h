#pragma once
// A named factory that builds a fresh node tree. Instantiating builds the tree under an inactive staging
// node and then moves it under its parent, so the components' Awake runs after the factory has set
// their fields. Code that must read the template's own data uses the prototype: one tree built once,
// kept inactive and never placed among the active scene.

#include <functional>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/core/Node.h"

namespace ss {

class ObjectTemplate : public Asset {
public:
    /// Fills `root` (already named after the template) with components and children.
    using Factory = std::function<void(Node& root)>;

    explicit ObjectTemplate(Factory factory) : build(std::move(factory)) {}

    /// A new tree under `parent` (nullptr: a new scene root), local transform as the factory left it.
    /// Needs a current engine.
    Node& Instantiate(Node* parent = nullptr) const;
    /// The tree built once for reading the template's data. It sits under an inactive scene root named
    /// "<name> (prototype)", so none of its components ever wakes; rebuilt when a scene change has
    /// destroyed it. Needs a current engine.
    Node& Prototype() const;

private:
    Factory build;
    mutable Handle<Node> prototypeHolder;
};

}  // namespace ss
