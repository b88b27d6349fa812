/*
 * Lays out text once and draws it from the result. The setters that can change line breaks or
 * sizes end in ProcessText, which wraps the text, shrinks or clamps it to the overflow rule, and
 * stores the lines, their widths and the block size. Fill reads only those stored results, so a
 * new property that affects layout must also go through ProcessText or the label keeps drawing the
 * old lines. Alignment and effect change no measurement and merely mark the widget as changed.
 */
#include "platform/widgets/Label.h"

#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/FontCache.h"

namespace ss {

// Laying out the empty text at once gives the cached fields valid values: one empty line, width 0
// and the height of one line.
Label::Label() : font(FontCache::kDefaultFont) {
    ProcessText();
}

void Label::SetText(const std::string& value) {
    if (value == text) return;
    text = value;
    ProcessText();
}

void Label::SetFont(const std::string& path) {
    font = path;
    ProcessText();
}

// Sizes below 1 become 1, which is also where the shrinking loop in ProcessText stops.
void Label::SetFontSize(int size) {
    fontSize = size < 1 ? 1 : size;
    ProcessText();
}

void Label::SetAlignment(Alignment value) {
    alignment = value;
    MarkAsChanged();
}

void Label::SetOverflow(Overflow value) {
    overflow = value;
    ProcessText();
}

void Label::SetMultiLine(bool value) {
    multiLine = value;
    ProcessText();
}

void Label::SetEffect(Effect value, Color effectColour, Vec2 distance) {
    effect = value;
    effectColor = effectColour;
    effectDistance = distance;
    MarkAsChanged();
}

// ResizeFreely never wraps, so a new width cannot alter its lines.
void Label::SetWidth(float w) {
    if (w == width) return;
    Widget::SetWidth(w);
    if (overflow != Overflow::ResizeFreely) ProcessText();
}

// Only the shrinking and clamping rules compare the text with the height, so the others keep their
// lines.
void Label::SetHeight(float h) {
    if (h == height) return;
    Widget::SetHeight(h);
    if (overflow == Overflow::ShrinkContent || overflow == Overflow::ClampContent) ProcessText();
}

// Splits at line breaks first, then wraps each paragraph by itself. The result has at least one
// entry: empty text gives one empty line, and "a\n" gives "a" and an empty line.
std::vector<std::string> Label::Wrap(int size, float maxWidth) const {
    std::vector<std::string> out;
    const bool wrap = multiLine && overflow != Overflow::ResizeFreely && maxWidth > 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!wrap) {
            out.push_back(paragraph);
        } else {
            // Greedy: add words while the line fits; a word wider than the line stands alone.
            std::string line;
            std::size_t i = 0;
            bool any = false;
            // The test is <= so that an empty paragraph, or the empty word after a trailing space,
            // still gets its pass; each pass moves i beyond the space it found, which ends the
            // loop.
            while (i <= paragraph.size()) {
                std::size_t j = paragraph.find(' ', i);
                if (j == std::string::npos) j = paragraph.size();
                const std::string word = paragraph.substr(i, j - i);
                // The flag, not an empty line, tells the first word apart: with a leading space
                // the first word is empty, and the space must still be put back before the second.
                const std::string candidate = any ? line + " " + word : word;
                if (any && FontCache::Measure(font, size, candidate).x > maxWidth) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                any = true;
                i = j + 1;
            }
            out.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

void Label::ProcessText() {
    int size = fontSize;
    // Only ShrinkContent goes round more than once. Each smaller size is wrapped afresh because
    // narrower glyphs let more words onto a line; size 1 is accepted even if the text still does
    // not fit.
    while (true) {
        lines = Wrap(size, width);
        lineHeight = FontCache::LineHeight(font, size);
        if (overflow != Overflow::ShrinkContent || size <= 1) break;
        bool fits = static_cast<float>(lines.size()) * lineHeight <= height;
        for (const std::string& l : lines)
            if (fits && FontCache::Measure(font, size, l).x > width) fits = false;
        if (fits) break;
        --size;
    }
    printedSize = size;
    if (overflow == Overflow::ClampContent && lineHeight > 0) {
        // Whole lines only: a height of 50 with lines of 20 keeps 2. The small addition stops a
        // quotient such as 2.99999 from losing a line that fits, and a negative height keeps none.
        const auto keep = static_cast<std::size_t>(std::max(0.0f, std::floor(height / lineHeight + 1e-4f)));
        if (lines.size() > keep) lines.resize(keep);
    }
    lineWidths.clear();
    float maxW = 0;
    // Entry i of lineWidths belongs to entry i of lines, which Fill relies on, so this runs after
    // clamping.
    for (const std::string& l : lines) {
        const float w = l.empty() ? 0 : FontCache::Measure(font, size, l).x;
        lineWidths.push_back(w);
        maxW = std::max(maxW, w);
    }
    printedTextSize = {maxW, static_cast<float>(lines.size()) * lineHeight};
    if (overflow == Overflow::ResizeFreely) {
        // The base setters store the size without going through the overrides here; rounding up
        // keeps the rectangle at least as large as the text.
        Widget::SetWidth(std::ceil(printedTextSize.x));
        Widget::SetHeight(std::ceil(printedTextSize.y));
    } else if (overflow == Overflow::ResizeHeight) {
        Widget::SetHeight(std::ceil(printedTextSize.y));
    }
    MarkAsChanged();
}

void Label::Fill(DrawList& list, const WidgetDrawContext& context) {
    if (lines.empty()) return;
    const Color c = FinalColor(context);
    if (c.a <= 0) return;
    const WidgetAffine& a = context.toScreen;
    const float scaleY = Vec3{a.cy.x, a.cy.y, 0}.Length();
    // Text is requested at its on-screen size: printedSize 20 with a scaleY of 1.5 asks for 30
    // pixels.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(printedSize) * scaleY));
    if (pixelSize <= 0) return;
    const Rect r = LocalRect();
    // With a rectangle 100 high and text 40 high, a pivotY of 1, 0.5 or 0 starts the block 0, 30
    // or 60 units below the upper edge.
    const float pivotY = PivotOffset(pivot).y;
    // The block of lines sits at the top, middle or bottom of the rectangle, as the pivot does.
    float top = r.YMax() - (r.height - printedTextSize.y) * (1 - pivotY);
    // The step down sits in the loop header so that an empty line, skipped by the continue, still
    // takes up its height.
    for (std::size_t i = 0; i < lines.size(); ++i, top -= lineHeight) {
        if (lines[i].empty()) continue;
        const float w = lineWidths[i];
        float left = r.x;
        if (alignment == Alignment::Center) left = r.x + (r.width - w) / 2;
        if (alignment == Alignment::Right) left = r.XMax() - w;
        auto emit = [&](Vec2 offset, Color colour) {
            DrawCommand cmd;
            cmd.kind = DrawCommand::Kind::Text;
            cmd.font = font;
            cmd.fontSize = pixelSize;
            cmd.text = lines[i];
            const float x0 = left + offset.x, x1 = left + w + offset.x;
            const float y1 = top + offset.y, y0 = top - lineHeight + offset.y;
            cmd.corners = {a.Apply({x0, y1, 0}).XY(), a.Apply({x1, y1, 0}).XY(), a.Apply({x1, y0, 0}).XY(),
                           a.Apply({x0, y0, 0}).XY()};
            cmd.color = colour;
            cmd.clipped = context.clipped;
            cmd.clip = context.clip;
            list.Add(std::move(cmd));
        };
        // Four copies shifted to the diagonals form the outline. They are added before the line
        // itself so that it is drawn over them, and their alpha is multiplied by the text's so
        // both fade together.
        if (effect == Effect::Outline) {
            Color e = effectColor;
            e.a *= c.a;
            const Vec2 d = effectDistance;
            for (Vec2 o : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}}) emit(o, e);
        }
        emit({0, 0}, c);
    }
}

}  // namespace ss
