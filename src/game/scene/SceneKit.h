#pragma once
// The small pieces every scene builder of the game is made of: atlases, sprites, labels, buttons that
// call a named operation, touch blockers and panels. Positions are local units of the design screen
// (1024 x 769, origin at the centre, y up).

#include <string>

#include "platform/core/Math.h"
#include "platform/widgets/Label.h"
#include "ui/WidgetKit.h"

namespace ss {

class Atlas;
class ButtonMessage;
class Component;
class Node;
class Panel;
class SpriteWidget;

class SceneKit {
  public:
    /// The game's palette.
    static constexpr Color Ink = WidgetKit::Ink;
    static constexpr Color Cream = WidgetKit::Cream;
    static constexpr Color Orange = Color::Hex(0xC85200);
    static constexpr Color OrangeRim = Color::Hex(0x7A3300);
    static constexpr Color Deep = Color::Hex(0x2479C8);
    static constexpr Color Green = Color::Hex(0x2E9E4F);
    static constexpr Color Red = Color::Hex(0xD63A47);
    /// The answer box's tint on a wrong answer (white digits on it read at 4:1).
    static constexpr Color FlashRed = Color::Hex(0xE63946);

    static constexpr const char* BoldFont = WidgetKit::BoldFont;

    /// "Atlases/Game", "Atlases/Ui", "Atlases/Pictures", each loaded once (nullptr, logged, when missing).
    static Atlas* GameAtlas();
    static Atlas* UiAtlas();
    static Atlas* PicturesAtlas();

    /// A new child at `at`.
    static Node& Child(Node& parent, const std::string& name, Vec2 at = {0, 0});
    /// A sprite of its own size on a new child.
    static SpriteWidget& Sprite(Node& parent, const std::string& name, Atlas* atlas,
                                const std::string& sprite, Vec2 at, int depth);
    /// A nine-sliced sprite of `size` on a new child.
    static SpriteWidget& Sliced(Node& parent, const std::string& name, Atlas* atlas,
                                const std::string& sprite, Vec2 at, Vec2 size, int depth);
    /// A centred label on a new child, in the bold reading font.
    static Label& Text(Node& parent, const std::string& name, const std::string& text, int size, Color colour,
                       Vec2 at, int depth);
    /// A sprite button on a new child: a collider the size of the sprite and a button message that calls
    /// `operation` on `target` (by name, through the reflection registry).
    static Node& Button(Node& parent, const std::string& name, Atlas* atlas, const std::string& sprite,
                        Vec2 at, int depth, Component* target, const std::string& operation);
    /// Adds the button message to an existing node.
    static ButtonMessage& Message(Node& button, Component* target, const std::string& operation);
    /// A caption under a button, `below` units under its centre.
    static Label& Caption(Node& button, const std::string& text, float below, int size = 26);
    /// A full-screen sprite with a collider on a new child: catches every touch that reaches its depth.
    /// `tint` is its colour (alpha 0 for an invisible blocker).
    static SpriteWidget& Blocker(Node& parent, const std::string& name, Color tint, int depth);
    /// A panel of `depth` on a new child.
    static Panel& Layer(Node& parent, const std::string& name, int depth);
};

}  // namespace ss
