/*
 * Keeps a phrase's words with running character totals: words of 3 and 4 characters give 3, 7.
 */
#include "tasks/Phrase.h"

#include <utility>

#include "platform/core/Utf8.h"

namespace ss {

Phrase::Phrase(std::vector<std::string> words, float startTime, float endTime)
    : words(std::move(words)), startTime(startTime), endTime(endTime) {
    // `this->` matters here: the parameter `words` hides the member and has already been moved
    // from.
    wordsLength.reserve(this->words.size());
    for (const std::string& word : this->words) {
        totalCharacters += CharacterCount(word);
        wordsLength.push_back(totalCharacters);
    }
}

int32_t Phrase::CharacterCount(const std::string& text) {
    return static_cast<int32_t>(utf8::Length(text));
}

}  // namespace ss
