#pragma once
// The scene as data for automation: the whole tree as JSON, and single node properties or reflected
// component fields as text.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ss {

class Component;
class Engine;
class Node;

class SceneDump {
  public:
    /// {"nodes": [...]}: every node (inactive ones too) with path, name, activeSelf, activeInHierarchy,
    /// layer, local and world position, local and world scale, local rotation in degrees, its components
    /// (type, enabled and every reflected field of the type and its bases) and its children.
    static nlohmann::ordered_json ToJson(const Engine& engine);
    static nlohmann::ordered_json NodeToJson(const Node& node);

    /// A node property as text: name, path, activeSelf, activeInHierarchy, layer, childCount, position,
    /// localPosition, scale (local), lossyScale, rotation (local Euler degrees). nullopt when unknown.
    static std::optional<std::string> NodeProperty(const Node& node, std::string_view property);
    /// A reflected field as text: "Type.field" on the first component of that type (or of a type derived
    /// from it), or a bare "field" on the first component that has it; "Type.enabled" is the component's
    /// enabled flag. nullopt when no component has it.
    static std::optional<std::string> ComponentField(const Node& node, std::string_view field);
    /// Whether the component's type is `typeName` or derives from it in the reflection registry.
    static bool IsOfType(const Component& component, std::string_view typeName);
};

}  // namespace ss
