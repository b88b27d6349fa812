#pragma once
// The pieces every builder of scenes and templates is made of: a child placed at a point, a centred label
// and a sprite of its own size, and the colours and fonts the builders share. Positions are local units.

#include <string>

#include "platform/core/Math.h"

namespace ss {

class Atlas;
class Label;
class Node;
class SpriteWidget;

class WidgetKit {
  public:
    /// Text on light art, the warm card behind it, the sky behind the pages.
    static constexpr Color Ink = Color::Hex(0x34344A);
    static constexpr Color Cream = Color::Hex(0xFFF6E0);
    static constexpr Color Sky = Color::Hex(0x8FD3FE);

    static constexpr const char* BoldFont = "Fonts/Andika-Bold";
    static constexpr const char* RegularFont = "Fonts/Andika-Regular";

    /// A new child `name` of `parent` at `at`.
    static Node& Child(Node& parent, const std::string& name, Vec2 at = {0, 0});
    /// A centred label on `node` itself, in `font` (the bold reading font unless told), drawn at `depth`.
    static Label& CentredText(Node& node, const std::string& text, int size, Color colour, int depth,
                              const char* font = BoldFont);
    /// A sprite of `atlas` on `node`, of the sprite's own size, drawn at `depth`. Without the atlas (logged
    /// where it was loaded) the widget names no sprite and keeps its size.
    static SpriteWidget& Sprite(Node& node, Atlas* atlas, const std::string& sprite, int depth);
};

}  // namespace ss
