#pragma once
// The canvas's text: UTF-8 in a TTF font, wrapped at word boundaries to the node's rectangle and
// aligned in it (horizontally by `alignment`, vertically centred). Lines below the rectangle are dropped.

#include <string>
#include <vector>

#include "platform/canvas/Graphic.h"

namespace ss {

class Text : public Graphic {
    SS_COMPONENT(Text)
    Text();

    enum class Alignment { Left, Center, Right };

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);
    /// Font resource path, e.g. "Fonts/Andika-Regular".
    std::string font = "Fonts/Andika-Regular";
    /// In canvas units (one unit is `scale` screen pixels).
    int fontSize = 24;
    Alignment alignment = Alignment::Center;

    /// The lines the text breaks into at `width` canvas units.
    std::vector<std::string> Lines(float width) const;

    void Fill(DrawList& list, const CanvasSpace& space, const Rect& rect) const override;

  private:
    std::string text;
};

}  // namespace ss
