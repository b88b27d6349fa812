/*
 * Breaks a string into lines that fit the rectangle's width and emits one text command for each
 * line that isn't empty. The string is first split into words, then the words are joined greedily
 * into lines. Measuring uses the font size in canvas units, while the commands carry the size in
 * screen pixels.
 */
#include "platform/canvas/Text.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontCache.h"

namespace ss {
namespace {

/// Words split at ASCII blanks and the no-break, thin and narrow no-break spaces; line breaks kept as
/// empty words so that they end a line.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        // A moved-from string has an unspecified value, so it is cleared before reuse.
        word.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t') {
            flush();
            ++i;
        } else if (c == '\n') {
            // Ends the word before the break first. Since flush skips empty words, an empty entry
            // can only mean a line break.
            flush();
            words.emplace_back();
            ++i;
        } else if (text.compare(i, 2, "\xC2\xA0") == 0) {
            flush();
            i += 2;
        } else if (text.compare(i, 3, "\xE2\x80\x89") == 0 || text.compare(i, 3, "\xE2\x80\xAF") == 0) {
            flush();
            i += 3;
        } else {
            // Other UTF-8 characters are copied byte by byte; the blanks above are matched as
            // whole sequences, so no character is cut.
            word += static_cast<char>(c);
            ++i;
        }
    }
    flush();
    return words;
}

}  // namespace

Text::Text() = default;

void Text::SetText(const std::string& value) {
    text = value;
    Engine::MarkSceneChanged();
}

std::vector<std::string> Text::Lines(float width) const {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (const std::string& word : Words(text)) {
        if (word.empty()) {  // a line break
            // Pushed even when empty, so two breaks in a row leave a blank line between their
            // neighbours.
            lines.push_back(std::move(line));
            line.clear();
            open = false;
            continue;
        }
        const std::string candidate = open ? line + " " + word : word;
        // A line's first word is taken whatever its width, so an overlong word gets a line of its
        // own instead of being split.
        if (open && FontCache::Measure(font, fontSize, candidate).x > width) {
            lines.push_back(std::move(line));
            line = word;
        } else {
            line = candidate;
        }
        open = true;
    }
    // Nothing is open after a final line break, so that break adds no extra blank line.
    if (open) lines.push_back(std::move(line));
    return lines;
}

void Text::Fill(DrawList& list, const CanvasSpace& space, const Rect& rect) const {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * space.scale));
    if (pixelSize <= 0) return;
    const float lineHeight = FontCache::LineHeight(font, fontSize);
    std::vector<std::string> lines = Lines(rect.width);
    const auto fit = static_cast<std::size_t>(lineHeight > 0 ? std::floor(rect.height / lineHeight) : 0);
    // Drops the lines that don't fit, but keeps one even in a rectangle too low for it. A height
    // of 50 with lines of 20 keeps floor(2.5) = 2.
    if (lines.size() > fit) lines.resize(fit > 0 ? fit : 1);
    // Centres the block: at y 0, height 100 and three lines of 20, the top is (100 + 60) / 2 = 80,
    // leaving 20 above and below.
    float top = rect.y + (rect.height + lineHeight * static_cast<float>(lines.size())) / 2;
    for (const std::string& line : lines) {
        const float w = FontCache::Measure(font, fontSize, line).x;
        float left = rect.x;
        if (alignment == Alignment::Center) left = rect.x + (rect.width - w) / 2;
        if (alignment == Alignment::Right) left = rect.XMax() - w;
        if (!line.empty()) {
            DrawCommand cmd;
            cmd.kind = DrawCommand::Kind::Text;
            cmd.font = font;
            cmd.fontSize = pixelSize;
            cmd.text = line;
            cmd.corners = {space.ToScreen({left, top}), space.ToScreen({left + w, top}),
                           space.ToScreen({left + w, top - lineHeight}),
                           space.ToScreen({left, top - lineHeight})};
            cmd.color = color;
            list.Add(std::move(cmd));
        }
        // Moves down for empty lines too, so a blank line keeps its height though it emits no
        // command.
        top -= lineHeight;
    }
}

}  // namespace ss
