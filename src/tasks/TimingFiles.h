#pragma once
// The karaoke timing files of the task voices: each parsed once into the phrases its clip speaks, with
// their words and times, and kept by key for the whole run. The task database fills them as it reads the
// tasks; the karaoke reads them while a task is spoken.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tasks/Phrase.h"

namespace ss {

class TextAsset;

class TimingFiles {
  public:
    /// The separators of words in timing files: space, tab, carriage return, line feed.
    static constexpr std::array<char, 4> Punctuation{' ', '\t', '\r', '\n'};

    /// Parses a timing file into `Phrases` under `key`. Does nothing for a missing resource or a key
    /// already held. A malformed file is logged and stored as the phrases it has complete (possibly none),
    /// so it is reported once.
    static void Parse(const TextAsset* resource, const std::string& key);
    /// Parsed timing files by key; filled once per process.
    static std::map<std::string, std::vector<Phrase>, std::less<>>& Phrases();
};

}  // namespace ss
