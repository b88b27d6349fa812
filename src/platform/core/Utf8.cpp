/*
 * Turns UTF-8 bytes into code points and back. Length, Offset and SplitWords walk the text by the
 * length Decode returns, which is at least 1 even for a bad byte, so their loops move on and end.
 * They use the default surrogate mode, in which a surrogate's three bytes count as three malformed
 * characters.
 */
#include "platform/core/Utf8.h"

namespace ss::utf8 {

Decoded Decode(std::string_view text, std::size_t pos, Surrogates surrogates) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    // The smallest value that needs this many bytes: C0 80 would give 0, below 0x80, and is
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
    // A failed sequence uses up its lead byte alone, so a letter after a broken lead is still read
    // as itself.
    if (pos + length > text.size()) return {0xFFFD, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) return {0xFFFD, 1};
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates (unless accepted) and values past U+10FFFF are malformed.
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (c < least || c > 0x10FFFF || (surrogate && surrogates == Surrogates::Malformed)) return {0xFFFD, 1};
    return {c, length};
}

std::string Encode(char32_t codePoint) {
    const char32_t c = codePoint > 0x10FFFF ? char32_t{0xFFFD} : codePoint;
    // The braced strings below don't accept a narrowing from char32_t to char, hence the cast.
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) return {byte(c)};
    if (c < 0x800) return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
    if (c < 0x10000) return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
    return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
            byte(0x80 | (c & 0x3F))};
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
    // The first word exists before any text is read, so back() is valid and empty text gives one
    // empty word.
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
