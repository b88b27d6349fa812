/*
 * Turns an authored template into display text: Init finds where each number stands as a whole
 * word, then substitutes the numbers into a copy, leaving the template reusable for another Init.
 */
#include "tasks/TaskText.h"

#include "platform/core/Utf8.h"

namespace ss {
namespace {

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
    return utf8::SplitWords(text);
}

void TaskText::Init(int32_t x1, int32_t x2) {
    const std::vector<std::string> words = SplitWords(textData);
    // Only a whole word matches: in "#X1#, then" the word is "#X1#,", which gives -1, although the
    // replacement below still fills it in.
    firstNumberIndex = IndexOf(words, X1_CODE);
    secondNumberIndex = IndexOf(words, X2_CODE);
    initializedText =
        ReplaceAll(ReplaceAll(textData, X1_CODE, std::to_string(x1)), X2_CODE, std::to_string(x2));
}

}  // namespace ss
