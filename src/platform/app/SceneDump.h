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

/// A rectangle on the screen in pixels: origin at the top left, y down.
struct ScreenRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Intersects(const ScreenRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Inside(const ScreenRect& o) const {
        return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
    }
};

class SceneDump {
  public:
    /// {"nodes": [...]}: every node (inactive ones too) with path, name, activeSelf, activeInHierarchy,
    /// layer, local and world position, local and world scale, local rotation in degrees, its components
    /// (type, enabled and every reflected field of the type and its bases) and its children. A node with a
    /// widget also has "screenRect": [left, top, right, bottom] in screen pixels.
    static nlohmann::ordered_json ToJson(const Engine& engine);
    static nlohmann::ordered_json NodeToJson(const Node& node);

    /// A node property as text: name, path, activeSelf, activeInHierarchy, layer, childCount, position,
    /// localPosition, scale (local), lossyScale, rotation (local Euler degrees), screenRect ("l,t,r,b").
    /// nullopt when unknown.
    static std::optional<std::string> NodeProperty(const Node& node, std::string_view property);
    /// A reflected field as text: "Type.field" on the first component of that type (or of a type derived
    /// from it), or a bare "field" on the first component that has it; "Type.enabled" is the component's
    /// enabled flag. nullopt when no component has it.
    static std::optional<std::string> ComponentField(const Node& node, std::string_view field);
    /// Where the node's first widget lies on the screen, after pivot, scale, rotation and every parent's
    /// placement, as the renderer places it. nullopt for a node without a widget or outside a widget root.
    static std::optional<ScreenRect> WidgetScreenRect(const Node& node);
    /// Whether the component's type is `typeName` or derives from it in the reflection registry.
    static bool IsOfType(const Component& component, std::string_view typeName);
};

}  // namespace ss
