/*
 * Decode is the one place that interprets bytes; Length, Offset and SplitWords step through the
 * text by the length it returns. That length is at least 1, even for malformed input, so their
 * loops always advance.
 */
#include "platform/core/Utf8.h"

namespace ss::utf8 {

Decoded Decode(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    // The smallest code point that needs this many bytes: C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return {0xFFFD, 1};
    }
    // A sequence cut off by the end consumes just its lead byte; the bytes after it are decoded on
    // their own.
    if (pos + length > text.size()) return {0xFFFD, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) return {0xFFFD, 1};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0xFFFD, 1};
    return {c, length};
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += Decode(text, pos).length) ++count;
    return count;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::size_t Offset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    for (; pos < text.size() && index > 0; --index) pos += Decode(text, pos).length;
    return pos < text.size() ? pos : text.size();
}

std::vector<std::string> SplitWords(std::string_view text) {
    // Starting with one empty word means empty text gives one empty word.
    std::vector<std::string> words(1);
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = Decode(text, pos);
        if (IsWhiteSpace(d.codePoint))
            words.emplace_back();
        else
            words.back().append(text.substr(pos, d.length));
        pos += d.length;
    }
    return words;
}

}  // namespace ss::utf8
