#pragma once
// A widget showing text in a TTF font: one or more lines, aligned in its rectangle, wrapped and fitted
// by its overflow rule. Sizes are measured with the font cache in local units (font size = units).

#include <string>
#include <vector>

#include "platform/widgets/Widget.h"

namespace ss {

class Label : public Widget {
    SS_COMPONENT(Label)
    Label();

    enum class Alignment { Left, Center, Right };
    enum class Overflow {
        ShrinkContent,  // wrap at the width, then make the font smaller until the text fits the rectangle
        ClampContent,   // wrap at the width, drop the lines below the rectangle
        ResizeFreely,   // no wrapping: the rectangle takes the text's size
        ResizeHeight,   // wrap at the width, the height takes the text's height
    };
    enum class Effect { None, Outline };

    const std::string& Text() const { return text; }
    void SetText(const std::string& value);
    const std::string& Font() const { return font; }
    void SetFont(const std::string& path);
    int FontSize() const { return fontSize; }
    void SetFontSize(int size);
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value);
    Overflow GetOverflow() const { return overflow; }
    void SetOverflow(Overflow value);
    /// With false, text stays on one line (explicit line breaks still apply).
    bool MultiLine() const { return multiLine; }
    void SetMultiLine(bool value);
    void SetEffect(Effect value, Color effectColour = Color::Black(), Vec2 distance = {1, 1});

    void SetWidth(float w) override;
    void SetHeight(float h) override;

    /// The lines as shown, after wrapping and clamping.
    const std::vector<std::string>& Lines() const { return lines; }
    /// The font size used for drawing (smaller than FontSize after shrinking).
    int PrintedSize() const { return printedSize; }
    /// Width and height of the shown text in local units.
    Vec2 PrintedTextSize() const { return printedTextSize; }

    void Fill(DrawList& list, const WidgetDrawContext& context) override;

  private:
    void ProcessText();
    std::vector<std::string> Wrap(int size, float maxWidth) const;

    std::string text;
    std::string font;
    int fontSize = 20;
    Alignment alignment = Alignment::Left;
    Overflow overflow = Overflow::ResizeFreely;
    bool multiLine = true;
    Effect effect = Effect::None;
    Color effectColor = Color::Black();
    Vec2 effectDistance{1, 1};

    std::vector<std::string> lines;
    std::vector<float> lineWidths;
    float lineHeight = 0;
    int printedSize = 20;
    Vec2 printedTextSize{0, 0};
};

}  // namespace ss
