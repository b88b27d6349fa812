#include "tasks/Phrase.h"

#include <utility>

namespace ss {

Phrase::Phrase(std::vector<std::string> words, float startTime, float endTime)
    : words(std::move(words)), startTime(startTime), endTime(endTime) {
    wordsLength.reserve(this->words.size());
    for (const std::string& word : this->words) {
        totalCharacters += CharacterCount(word);
        wordsLength.push_back(totalCharacters);
    }
}

int32_t Phrase::CharacterCount(const std::string& text) {
    int32_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;  // every byte that does not continue a sequence starts a character
    return count;
}

}  // namespace ss
