// Karaoke timing files: any bytes parse without crashing, and whatever phrases result are consistent.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/Karaoke.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (ss::Log::SetEchoToStderr(false), true);
    (void)quiet;
    static std::uint64_t counter = 0;
    const ss::TextAsset text(std::vector<std::uint8_t>(data, data + size));
    const std::string key = "Fuzz/" + std::to_string(counter++) + "/Audio1";
    ss::Karaoke::ParseJSON(&text, key);
    auto& phrases = ss::Karaoke::Phrases();
    const auto found = phrases.find(key);
    if (found == phrases.end()) std::abort();
    for (const ss::Phrase& phrase : found->second) {
        if (phrase.Words().size() != phrase.WordsLength().size() || phrase.Words().empty()) std::abort();
        if (phrase.WordsLength().back() != phrase.TotalCharacters()) std::abort();
    }
    phrases.erase(found);  // keeps the shared table small over millions of runs
    return 0;
}
