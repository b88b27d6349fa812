#pragma once
// A named factory that builds a fresh node tree: the engine's form of an object template.

#include <functional>
#include <string>

namespace ss {

class Node;

class ObjectTemplate {
  public:
    using Builder = std::function<void(Node& root)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder build) : name(std::move(name)), build(std::move(build)) {}

    /// Builds a new tree whose root carries the template's name. The builder fills the root while it
    /// sits under an inactive staging node, so the components' Awake runs only once their fields are set,
    /// when the tree moves under `parent` (nullptr: a new scene root). With `worldPositionStays` the
    /// root keeps the placement the builder gave it; otherwise its local values are kept.
    Node& Instantiate(Node* parent = nullptr, bool worldPositionStays = true) const;

    std::string name;
    Builder build;
};

}  // namespace ss
