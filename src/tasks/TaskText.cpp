#include "tasks/TaskText.h"

namespace ss {
namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

int32_t IndexOf(const std::vector<std::string>& words, std::string_view word) {
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == word) return static_cast<int32_t>(i);
    return -1;
}

std::string ReplaceAll(std::string text, std::string_view code, const std::string& value) {
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + value.size()))
        text.replace(at, code.size(), value);
    return text;
}

}  // namespace

std::vector<std::string> TaskText::SplitWords(std::string_view text) {
    std::vector<std::string> words(1);
    for (char c : text) {
        if (IsWhiteSpace(c)) {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

void TaskText::Init(int32_t x1, int32_t x2) {
    const std::vector<std::string> words = SplitWords(textData);
    firstNumberIndex = IndexOf(words, X1_CODE);
    secondNumberIndex = IndexOf(words, X2_CODE);
    initializedText =
        ReplaceAll(ReplaceAll(textData, X1_CODE, std::to_string(x1)), X2_CODE, std::to_string(x2));
}

}  // namespace ss
