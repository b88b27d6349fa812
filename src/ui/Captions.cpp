/*
 * Looks up captions in per-language JSON tables, loaded on first use and kept in one
 * function-local map until Reset. Text and Counted try the requested language, then English, and
 * end with something built from the key, so a caller gets a string even when there is no file.
 * Localize uses the same tables to fill a label's lockalizer, with the label's English text as the
 * key.
 */
#include "ui/Captions.h"

#include <map>
#include <optional>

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

// std::less<> lets find take a string_view without building a string. An empty optional marks a
// language already tried and found unusable.
std::map<std::string, std::optional<JsonValue>, std::less<>>& Tables() {
    static std::map<std::string, std::optional<JsonValue>, std::less<>> tables;
    return tables;
}

// The pointer leads into the map's node, which later insertions do not move; Reset invalidates it.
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
                table.reset();
            }
        }
        // Failures are stored too, so a missing or malformed file is not read again at the next
        // lookup.
        it = tables.emplace(std::string(code), std::move(table)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::optional<JsonValue> Entry(std::string_view code, std::string_view key) {
    const JsonValue* table = Table(code);
    if (!table || !table->Has(key)) return std::nullopt;
    return table->Get(key);
}

}  // namespace

std::string Captions::Text(std::string_view code, std::string_view key) {
    for (std::string_view c : {code, FallbackCode}) {
        const auto entry = Entry(c, key);
        if (entry && entry->IsString()) return entry->AsString();
    }
    return std::string(key);
}

bool Captions::Has(std::string_view code, std::string_view key) {
    return Entry(code, key).has_value();
}

std::string Captions::Counted(std::string_view code, std::string_view key, long long n) {
    const std::string number = std::to_string(n);
    for (std::string_view c : {code, FallbackCode}) {
        const auto entry = Entry(c, key);
        if (!entry || !entry->IsObject()) continue;
        // The category follows the table being read, not the requested language: a Russian caption
        // that falls back to English uses the English form for n.
        const std::string form(PluralRules::Name(PluralRules::Category(c, n)));
        const std::string text = entry->GetString(form, entry->GetString("other"));
        if (!text.empty()) return Format(text, {number});
    }
    // With no usable form in either table, 3 and "star" give "3 star".
    return number + " " + std::string(key);
}

std::string Captions::Format(std::string text, std::initializer_list<std::string_view> arguments) {
    std::size_t index = 0;
    for (std::string_view argument : arguments) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // The search resumes behind the inserted argument, so an argument containing its own mark
        // cannot loop forever.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + argument.size()))
            text.replace(at, mark.size(), argument);
    }
    return text;
}

Label& Captions::Localize(Label& label) {
    const std::string english = label.Text();
    if (english.empty()) return label;
    ComponentLockalizer& l = label.GetNode().AddComponent<ComponentLockalizer>();
    l.TargetComponent = Handle<Component>(label);
    l.TargetField = "text";
    l.FieldType = FieldKind::String;
    l.DefaultValue = SerializableValue::OfString(english);
    for (PlatformLanguage language : platform_language::All()) {
        const std::string code(platform_language::Code(language));
        // English is skipped because it is already the default value.
        if (code != FallbackCode && Has(code, english))
            l.SetValue(language, SerializableValue::OfString(Text(code, english)));
    }
    return label;
}

void Captions::Reset() {
    Tables().clear();
}

}  // namespace ss
