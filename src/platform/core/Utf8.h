#pragma once
// UTF-8 text decoded, encoded, measured and split by code points: lengths count characters, not bytes, and
// white space is Unicode white space (the no-break and thin spaces too), so that budgets and word breaks hold
// in every language. Malformed bytes count as one character each and are never white space.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ss::utf8 {

/// The code point starting at `pos` and the number of bytes it takes (1 for a malformed byte, which
/// decodes as U+FFFD). `pos` must be inside `text`.
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 1;
    /// A malformed byte: a real U+FFFD takes three.
    bool Malformed() const { return codePoint == 0xFFFD && length == 1; }
};
/// How `Decode` reads the three-byte forms of U+D800-U+DFFF. They are not UTF-8, but text that carries a
/// lone UTF-16 code unit writes it so (and `Encode` does).
enum class Surrogates { Malformed, Accepted };
Decoded Decode(std::string_view text, std::size_t pos, Surrogates surrogates = Surrogates::Malformed);

/// `codePoint` as UTF-8 in its shortest form, one to four bytes. A surrogate is written in its three-byte
/// form, which only `Surrogates::Accepted` reads back; a value past U+10FFFF is written as U+FFFD.
std::string Encode(char32_t codePoint);

/// Number of code points in `text`.
std::size_t Length(std::string_view text);

/// Unicode white space (the White_Space property): tab to carriage return, space, U+0085, U+00A0,
/// U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
bool IsWhiteSpace(char32_t c);

/// The byte offset of the code point number `index` (the text's size when past the end).
std::size_t Offset(std::string_view text, std::size_t index);

/// `text` split at every white-space character; consecutive separators give empty words, so the result
/// always has one more word than the text has separators.
std::vector<std::string> SplitWords(std::string_view text);

}  // namespace ss::utf8
