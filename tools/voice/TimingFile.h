#pragma once
// Karaoke timing files: {"data": [{"content": word, "start": seconds, "end": seconds}, ...]}, one timed
// shown word per entry, in spoken order.

#include <optional>
#include <string>
#include <vector>

#include "PhraseAligner.h"

namespace ss {

class TimingFile {
  public:
    static std::string Format(const std::vector<TimedWord>& words);
    static bool Write(const std::string& path, const std::vector<TimedWord>& words);

    /// None when the text is not such a document (every entry needs the three members).
    static std::optional<std::vector<TimedWord>> Parse(const std::string& text);
    static std::optional<std::vector<TimedWord>> Read(const std::string& path);
};

}  // namespace ss
