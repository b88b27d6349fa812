/*
 * Re-lays JSON text in a single pass, character by character, without parsing or validating it.
 * The nesting depth, whether the scan is inside a string, and the length of the current backslash
 * run are all the state it needs. Characters are copied as they come; brackets, commas and colons
 * outside strings also bring line breaks, indentation or a blank.
 */
#include "effects/JsonBeautifier.h"

namespace ss {

namespace {

void NewLine(std::string& out, int level) {
    out += '\n';
    for (int i = 0; i < level; ++i) out += JsonBeautifier::INDENT_STRING;
}

}  // namespace

std::string JsonBeautifier::FormatJson(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    int indent = 0;
    bool quoted = false;
    int backslashes = 0;  // consecutive backslashes just before the current character
    for (const char ch : text) {
        switch (ch) {
            case '{':
            case '[':
                out += ch;
                // An empty object still gets a body line: {} becomes an opening brace, a line of
                // four blanks, and the closing brace.
                if (!quoted) NewLine(out, ++indent);
                break;
            case '}':
            case ']':
                if (!quoted) {
                    if (indent > 0) --indent;
                    NewLine(out, indent);
                }
                out += ch;
                break;
            case '"':
                out += ch;
                // An odd run of backslashes escapes the quote: after one the string goes on, after
                // two (an escaped backslash) the string ends.
                if (backslashes % 2 == 0) quoted = !quoted;
                break;
            case ',':
                out += ch;
                if (!quoted) NewLine(out, indent);
                break;
            case ':':
                out += ch;
                if (!quoted) out += ' ';
                break;
            default:
                out += ch;
                break;
        }
        // Updated after the switch, so the quote case sees the run that ended just before it.
        backslashes = ch == '\\' ? backslashes + 1 : 0;
    }
    return out;
}

}  // namespace ss
