/*
 * Looks up caption texts by language code and English key in JSON tables that are read on first
 * use and then kept. `Text` and `Counted` fall back to English wording and record the key as
 * missing, while `Has` and `IsOwnText` only look. `Localize` copies the translations of one
 * caption into a lockalizer on the target's node. The tables and the missing keys are shared by
 * the whole process until `Reset` clears both.
 */
#include "ui/Captions.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/app/PlatformLanguage.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/data/JsonValue.h"
#include "platform/widgets/Label.h"
#include "ui/ComponentLockalizer.h"
#include "ui/PluralRules.h"

namespace ss {
namespace {

// An empty optional means the file was tried and gave no usable table, which keeps it from being
// read again at every lookup.
std::map<std::string, std::optional<JsonValue>, std::less<>>& Tables() {
    static std::map<std::string, std::optional<JsonValue>, std::less<>> tables;
    return tables;
}

/// Per language, the keys asked for that it lacks: each reported once.
std::map<std::string, std::vector<std::string>, std::less<>>& MissingKeys() {
    static std::map<std::string, std::vector<std::string>, std::less<>> missing;
    return missing;
}

// The pointer leads into a map entry. Loading further languages leaves it valid, but `Reset` does
// not, so it must not be kept.
const JsonValue* Table(std::string_view code) {
    auto& tables = Tables();
    auto it = tables.find(code);
    if (it == tables.end()) {
        std::optional<JsonValue> table;
        const std::string path = "Languages/" + std::string(code) + "/Captions.json";
        if (const auto bytes = Resources::ReadBytes(path)) {
            std::string reason;
            table = JsonValue::Parse(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &reason);
            if (!table || !table->IsObject()) {
                Log::Error("Captions: '" + path + "' is not a JSON object" +
                           (reason.empty() ? "" : ": " + reason));
                // Valid JSON of another kind, such as an array, is dropped here as well, so
                // callers can rely on getting an object.
                table.reset();
            }
        }
        it = tables.emplace(std::string(code), std::move(table)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::optional<JsonValue> Entry(std::string_view code, std::string_view key) {
    const JsonValue* table = Table(code);
    if (!table || !table->Has(key)) return std::nullopt;
    return table->Get(key);
}

void ReportMissing(std::string_view code, std::string_view key) {
    // An English key is its own text, so its absence from the English table is normal and not
    // reported.
    if (code == Captions::FallbackCode || code.empty()) return;
    std::vector<std::string>& keys = MissingKeys()[std::string(code)];
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
    keys.emplace_back(key);
    Log::Error("Captions: no '" + std::string(code) + "' text for '" + std::string(key) + "'");
}

}  // namespace

std::string Captions::Text(std::string_view code, std::string_view key) {
    const auto entry = Entry(code, key);
    // A counted entry is an object, not a string, so asking for it here counts as missing and
    // returns the key.
    if (entry && entry->IsString()) return entry->AsString();
    ReportMissing(code, key);
    return std::string(key);
}

bool Captions::Has(std::string_view code, std::string_view key) {
    return Entry(code, key).has_value();
}

// Counted forms are compared as stored, with their placeholder: "{0} stars" matches, "3 stars"
// does not.
bool Captions::IsOwnText(std::string_view code, std::string_view text) {
    const JsonValue* table = Table(code);
    if (!table) return false;
    for (const auto& [key, value] : table->Members()) {
        if (value.IsString() && value.AsString() == text) return true;
        if (!value.IsObject()) continue;
        for (const auto& [form, counted] : value.Members())
            if (counted.IsString() && counted.AsString() == text) return true;
    }
    return false;
}

// Tries the requested language, then English, each with its own plural rule. For key "{0} star"
// and n = 3, a language without the entry is reported and English's "other" form, say "{0} stars",
// gives "3 stars". If English has no entry either, the key itself is filled in: "3 star".
std::string Captions::Counted(std::string_view code, std::string_view key, long long n) {
    const std::string number = std::to_string(n);
    bool first = true;
    for (std::string_view c : {code, FallbackCode}) {
        const auto entry = Entry(c, key);
        if (!entry || !entry->IsObject()) {
            if (first) ReportMissing(c, key);
            first = false;
            continue;
        }
        const std::string text = entry->GetString(PluralRules::Category(c, n), entry->GetString("other"));
        if (!text.empty()) return Format(text, {number});
        first = false;
    }
    return Format(std::string(key), {number});
}

std::string Captions::Format(std::string text, std::initializer_list<std::string_view> arguments) {
    std::size_t index = 0;
    for (std::string_view argument : arguments) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted argument, so an argument that contains its own
        // mark cannot loop forever.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + argument.size()))
            text.replace(at, mark.size(), argument);
    }
    return text;
}

void Captions::Localize(Component& target, const std::string& english) {
    if (english.empty()) return;
    Node& node = target.GetNode();
    ComponentLockalizer* l = nullptr;
    for (ComponentLockalizer* existing : node.GetComponents<ComponentLockalizer>())
        if (existing->TargetComponent.Get() == &target && existing->TargetField == "text") l = existing;
    // An existing lockalizer for this target's text is reused, so a second call replaces the
    // caption instead of adding a rival that writes the same field.
    if (!l)
        l = &node.AddComponent<ComponentLockalizer>(Handle<Component>(target), "text", FieldKind::String,
                                                    SerializableValue::OfString(english));
    l->DefaultValue = SerializableValue::OfString(english);
    // Without clearing, languages that lack the new caption would keep the translation of the old
    // one.
    l->LanguageObjectPair.clear();
    l->LocalizationValues.clear();
    for (PlatformLanguage language : platform_language::All()) {
        const std::string code(platform_language::Code(language));
        // Asking `Has` first keeps untranslated languages out of the log; they get no value of
        // their own.
        if (code != FallbackCode && Has(code, english))
            l->SetValue(language, SerializableValue::OfString(Text(code, english)));
    }
    // A node already enabled would otherwise keep its old text until the next enabling or language
    // change.
    if (l->IsActiveAndEnabled()) l->Init();
}

Label& Captions::Localize(Label& label) {
    // The label must still show English here, since its text becomes the lookup key.
    Localize(label, label.Text());
    return label;
}

std::vector<std::string> Captions::Missing(std::string_view code) {
    auto it = MissingKeys().find(code);
    return it == MissingKeys().end() ? std::vector<std::string>{} : it->second;
}

void Captions::Reset() {
    Tables().clear();
    MissingKeys().clear();
}

}  // namespace ss
