#pragma once
// One timed phrase of a karaoke timing file: its words and when, within the clip, it is spoken.

#include <cstdint>
#include <string>
#include <vector>

namespace ss {

class Phrase {
  public:
    /// Times are seconds within the clip. Word lengths are counted in characters (code points).
    Phrase(std::vector<std::string> words, float startTime, float endTime);

    const std::vector<std::string>& Words() const { return words; }
    /// Entry i is the total length of words 0 to i.
    const std::vector<int32_t>& WordsLength() const { return wordsLength; }
    float StartTime() const { return startTime; }
    float EndTime() const { return endTime; }
    int32_t TotalCharacters() const { return totalCharacters; }
    float Duration() const { return endTime - startTime; }

    /// Characters (UTF-8 code points) of `text`, a malformed byte counting as one.
    static int32_t CharacterCount(const std::string& text);

  private:
    std::vector<std::string> words;
    std::vector<int32_t> wordsLength;
    float startTime;
    float endTime;
    int32_t totalCharacters = 0;
};

}  // namespace ss
