/*
 * Turns the JSON of a karaoke timing file into phrases of words with a start and an end time, and
 * keeps them in one process-wide map. `Parse` consults that map before it reads anything and
 * stores a result even when the file is bad, so a key is worked on once. Readers take the phrases
 * straight from the map, where a bad file shows up as an empty or shortened list.
 */
#include "tasks/TimingFiles.h"

#include <optional>
#include <utility>

#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"

namespace ss {
namespace {

// Starts with one empty word and opens another at each separator, so "a", two spaces, "b" gives
// three words with an empty one in the middle, and empty content gives one empty word.
std::vector<std::string> SplitContent(std::string_view content) {
    std::vector<std::string> words(1);
    for (char c : content) {
        bool separator = false;
        for (char p : TimingFiles::Punctuation) separator = separator || c == p;
        if (separator) {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

}  // namespace

std::map<std::string, std::vector<Phrase>, std::less<>>& TimingFiles::Phrases() {
    static std::map<std::string, std::vector<Phrase>, std::less<>> phrases;
    return phrases;
}

void TimingFiles::Parse(const TextAsset* resource, const std::string& key) {
    // A null resource stores nothing, so a later call with the same key can still parse.
    if (!resource || Phrases().count(key) > 0) return;
    std::vector<Phrase> phrases;
    std::string reason;
    const std::optional<JsonValue> document = JsonValue::Parse(resource->Text(), &reason);
    if (!document) {
        Log::Error("Karaoke: timing file '" + key + "' is not JSON: " + reason);
    } else if (!document->HasMemberOf("data", JsonValue::Kind::Array)) {
        Log::Error("Karaoke: timing file '" + key + "' has no \"data\" array");
    } else {
        const JsonView elements = document->View().Get("data");
        phrases.reserve(elements.Size());
        for (std::size_t i = 0; i < elements.Size(); ++i) {
            const JsonView e = elements.At(i);
            const JsonView content = e.Get("content");
            const JsonView start = e.Get("start");
            const JsonView end = e.Get("end");
            if (!content.IsString() || !start.IsNumber() || !end.IsNumber()) {
                Log::Error("Karaoke: phrase " + std::to_string(i) + " of timing file '" + key +
                           "' lacks \"content\", \"start\" or \"end\"; the rest of the file is left out");
                break;  // a gap would shift every later phrase against its labels
            }
            phrases.emplace_back(SplitContent(content.AsStringView()), static_cast<float>(start.AsDouble()),
                                 static_cast<float>(end.AsDouble()));
        }
    }
    // Failures reach this line too: if element 2 is malformed, phrases 0 and 1 are stored.
    Phrases().emplace(key, std::move(phrases));
}

}  // namespace ss
