/*
 * Decides which installed language the content comes from and turns resource paths into that
 * language's paths. One process-wide state holds the installed list, the current code and a change
 * counter; the list is read at the first question about it and kept until `Reset`. `Choose` only
 * picks a code, and `SetCurrent` has to be called with it before `Localize` follows.
 */
#include "tasks/ContentLanguage.h"

#include <optional>

#include "platform/assets/ContentPackages.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"

namespace ss {
namespace {

struct State {
    // No value means not read yet; once read, the list has at least English.
    std::optional<std::vector<LanguageInfo>> available;
    std::string current{ContentLanguage::DefaultCode};
    std::uint32_t version = 0;
};

State& S() {
    static State state;
    return state;
}

std::vector<LanguageInfo> ReadAvailable() {
    std::vector<LanguageInfo> out;
    const std::optional<std::vector<std::uint8_t>> bytes = Resources::ReadBytes("Languages.json");
    if (bytes) {
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        const std::optional<JsonValue> list = JsonValue::Parse(text);
        if (!list || !list->IsArray()) Log::Error("ContentLanguage: 'Languages.json' is not a JSON list");
        // A document that is no list gives an empty vector here, so the loop does nothing and
        // English is added below.
        for (const JsonValue& entry : list && list->IsArray() ? list->Elements() : std::vector<JsonValue>{}) {
            LanguageInfo info;
            info.code = entry.GetString("code");
            info.language =
                platform_language::FromName(entry.GetString("language")).value_or(PlatformLanguage::Unknown);
            info.nativeName = entry.GetString("nativeName");
            // The code becomes a folder name in `Localize`, hence the narrow form: "de" passes,
            // "DE" and "d" do not.
            const bool safe = info.code.size() >= 2 && info.code.size() <= 8 &&
                              info.code.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string::npos;
            if (!safe || info.language == PlatformLanguage::Unknown) {
                Log::Warning("ContentLanguage: language entry '" + info.code + "' is left out");
                continue;
            }
            out.push_back(std::move(info));
        }
    }
    bool haveDefault = false;
    for (const LanguageInfo& info : out)
        haveDefault = haveDefault || info.code == ContentLanguage::DefaultCode;
    if (!haveDefault)
        out.insert(out.begin(), LanguageInfo{std::string(ContentLanguage::DefaultCode),
                                             PlatformLanguage::English, "English"});
    return out;
}

}  // namespace

// The reference, and the pointers `Find` returns, hold until `Reset` drops the list.
const std::vector<LanguageInfo>& ContentLanguage::Available() {
    if (!S().available) S().available = ReadAvailable();
    return *S().available;
}

const LanguageInfo* ContentLanguage::Find(std::string_view code) {
    for (const LanguageInfo& info : Available())
        if (info.code == code) return &info;
    return nullptr;
}

const LanguageInfo* ContentLanguage::Find(PlatformLanguage language) {
    for (const LanguageInfo& info : Available())
        if (info.language == language) return &info;
    return nullptr;
}

// An empty argument matches no code, since installed codes have at least two characters. With
// "system", a stored "de" and a French device, the result is "fr" if French is installed, else
// "en".
std::string ContentLanguage::Choose(std::string_view commandLine, std::string_view stored,
                                    PlatformLanguage device) {
    if (const LanguageInfo* info = Find(commandLine)) return info->code;
    if (commandLine != SystemChoice)
        if (const LanguageInfo* info = Find(stored)) return info->code;
    if (const LanguageInfo* info = Find(device)) return info->code;
    return std::string(DefaultCode);
}

const std::string& ContentLanguage::Current() {
    return S().current;
}

bool ContentLanguage::SetCurrent(std::string_view code) {
    if (!Find(code)) {
        Log::Error("ContentLanguage: no content in language '" + std::string(code) + "'");
        return false;
    }
    // The version stays, so loaded content is not taken for stale.
    if (S().current == code) return true;
    S().current = std::string(code);
    ++S().version;
    ContentPackages::Want("Languages/" + std::string(code));
    return true;
}

std::uint32_t ContentLanguage::Version() {
    return S().version;
}

std::string ContentLanguage::Localize(std::string_view path) {
    return Localize(path, S().current);
}

// "Numbers/7" with "de" becomes "Languages/de/Numbers/7". The code is not checked against the
// installed languages.
std::string ContentLanguage::Localize(std::string_view path, std::string_view code) {
    if (code == DefaultCode || code.empty()) return std::string(path);
    return "Languages/" + std::string(code) + "/" + std::string(path);
}

void ContentLanguage::Reset() {
    S().available.reset();
    // The counter goes up and never back to 0, so content loaded in another language is still seen
    // as stale.
    if (S().current != DefaultCode) ++S().version;
    S().current = std::string(DefaultCode);
}

}  // namespace ss
