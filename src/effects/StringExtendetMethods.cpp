#include "effects/StringExtendetMethods.h"

#include <cctype>

namespace ss {

namespace {

bool IsWhite(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhite(text[begin])) ++begin;
    while (end > begin && IsWhite(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

const std::string& StringExtendetMethods::Newline() {
    static const std::string newline = "\n";
    return newline;
}

int StringExtendetMethods::BreakLine(std::string_view text, int pos, int max) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= text.size() || max <= 0) return 0;
    const int available = static_cast<int>(text.size()) - pos;
    if (max > available) max = available;
    int i = max - 1;
    while (i >= 0 && !IsWhite(text[pos + i])) --i;
    if (i < 0) return max;
    while (i >= 0 && IsWhite(text[pos + i])) --i;
    return i + 1;
}

std::string StringExtendetMethods::WordWrap(std::string_view text, int width) {
    if (width < 1) return std::string(text);
    const std::string& newline = Newline();
    const int length = static_cast<int>(text.size());
    std::string result;
    int next = 0;
    for (int pos = 0; pos < length; pos = next) {
        const std::size_t found = text.find(newline, static_cast<std::size_t>(pos));
        int eol;
        if (found == std::string_view::npos) {
            eol = next = length;
        } else {
            eol = static_cast<int>(found);
            next = eol + static_cast<int>(newline.size());
        }
        if (eol == pos) {
            result += newline;
            continue;
        }
        while (eol > pos) {
            int piece = eol - pos;
            if (piece > width) piece = BreakLine(text, pos, width);
            result.append(text.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(piece)));
            result += newline;
            pos += piece;
            while (pos < eol && IsWhite(text[pos])) ++pos;
        }
    }
    return std::string(Trim(result));
}

}  // namespace ss
