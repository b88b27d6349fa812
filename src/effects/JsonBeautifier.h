#pragma once
// Pretty-printer for compact JSON text, for the editor tools.

#include <string>
#include <string_view>

namespace ss {

class JsonBeautifier {
  public:
    /// One indentation level.
    static constexpr std::string_view INDENT_STRING = "    ";

    /// Copies the text, starting a new line after '{', '[' and ',' and before '}' and ']', indented by
    /// the nesting level, and adding a blank after ':', all outside string literals. White space already
    /// in the text is kept, so it suits compact JSON. Unbalanced closing brackets indent no shallower
    /// than the first column.
    static std::string FormatJson(std::string_view text);
};

}  // namespace ss
