#pragma once
// Word wrapping of plain text.

#include <string>
#include <string_view>

namespace ss {

class StringExtendetMethods {
  public:
    /// The platform's line separator.
    static const std::string& Newline();

    /// The text broken into lines of at most `width` characters (code points) at Unicode white space; a word
    /// longer than a line is cut. Paragraphs (separated by Newline) are wrapped one by one; an empty one
    /// stays an empty line. The result is trimmed of leading and trailing white space. A width of 0 or less
    /// returns the text unchanged.
    static std::string WordWrap(std::string_view text, int width);

    /// The length in characters (code points; `pos` and `max` count them too) of the line piece starting at
    /// `pos` that fits in `max` characters: up to the last
    /// non-white character before the last white space within `max`, or `max` itself when there is no
    /// white space (the word is cut). `max` is bounded by the text's end.
    static int BreakLine(std::string_view text, int pos, int max);
};

}  // namespace ss
