#pragma once
// What one frame shows, as a flat list of commands in drawing order. The widget toolkit fills it;
// a renderer (SDL, null) consumes it. Screen pixels, origin at the top left, y down.

#include <array>
#include <string>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/core/Math.h"

namespace ss {

struct DrawCommand {
    enum class Kind { Solid, Textured, Text };
    Kind kind = Kind::Solid;
    /// Textured: the picture and the area of it to map, in 0..1 with v = 0 at the top.
    Handle<Texture> texture;
    Rect uv{0, 0, 1, 1};
    /// Text: font resource path (e.g. "Fonts/Andika-Regular"), pixel size, UTF-8 text of one line.
    std::string font;
    int fontSize = 0;
    std::string text;
    /// Destination corners: top-left, top-right, bottom-right, bottom-left (rotation and scale applied).
    std::array<Vec2, 4> corners{};
    Color color = Color::White();
    bool clipped = false;
    Rect clip;  // screen pixels, when `clipped`
};

class DrawList {
  public:
    void Clear() { commands.clear(); }
    void Add(DrawCommand command) { commands.push_back(std::move(command)); }
    const std::vector<DrawCommand>& Commands() const { return commands; }
    /// Background colour the frame is cleared with.
    Color clearColor = Color::Hex(0x9fd8f5);

  private:
    std::vector<DrawCommand> commands;
};

}  // namespace ss
