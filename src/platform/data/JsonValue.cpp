/*
 * Owns a JSON tree behind a pointer that is never null and gives it value semantics: copies are
 * deep, and moves exchange pointers. Parse checks the nesting depth first, then hands the text to
 * the nlohmann parser and turns its exceptions into an empty result. Typed reads go through a
 * JsonView of the tree, while Get, Elements and Members build independent values. Set and Append
 * change the tree in place and may first replace its type.
 */
#include "platform/data/JsonValue.h"

#include <nlohmann/json.hpp>

namespace ss {
namespace {

using Json = nlohmann::ordered_json;

/// Deepest nesting of arrays and objects in `text`, counting only brackets outside strings. Deep
/// documents are refused before parsing because copying and printing them recurse.
int NestingDepth(std::string_view text) {
    // For "[{}]" the depth goes 1, 2, 1, 0 and the result is 2. Unbalanced brackets are not
    // reported here; a closing bracket too many only makes the count negative, and the parser
    // rejects the text afterwards.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and a bracket behind it is not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

}  // namespace

JsonValue::JsonValue() : json(std::make_unique<Json>()) {}
JsonValue::JsonValue(bool value) : json(std::make_unique<Json>(value)) {}
JsonValue::JsonValue(int32_t value) : json(std::make_unique<Json>(value)) {}
JsonValue::JsonValue(int64_t value) : json(std::make_unique<Json>(value)) {}
JsonValue::JsonValue(double value) : json(std::make_unique<Json>(value)) {}
// A null pointer becomes JSON null, since a string cannot be built from it.
JsonValue::JsonValue(const char* value) : json(std::make_unique<Json>(value ? Json(value) : Json())) {}
JsonValue::JsonValue(std::string value) : json(std::make_unique<Json>(std::move(value))) {}
// Takes ownership; the pointer must not be null, because the other methods dereference it
// unchecked.
JsonValue::JsonValue(std::unique_ptr<Json> value) : json(std::move(value)) {}
JsonValue::JsonValue(const JsonValue& other) : json(std::make_unique<Json>(*other.json)) {}
// The source is left holding a fresh JSON null, so it can still be read, assigned or destroyed.
JsonValue::JsonValue(JsonValue&& other) noexcept : json(std::make_unique<Json>()) {
    json.swap(other.json);
}
JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) *json = *other.json;
    return *this;
}
// Exchanges the two trees: the source then holds this value's former content, not null.
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    json.swap(other.json);
    return *this;
}
JsonValue::~JsonValue() = default;

JsonValue JsonValue::MakeObject() {
    return JsonValue(std::make_unique<Json>(Json::object()));
}
JsonValue JsonValue::MakeArray() {
    return JsonValue(std::make_unique<Json>(Json::array()));
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* reason) {
    if (NestingDepth(text) > MaxDepth) {
        if (reason) *reason = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return JsonValue(std::make_unique<Json>(Json::parse(text.begin(), text.end())));
    } catch (const Json::exception& error) {
        // Covers every failure the library throws, such as a syntax error or a number out of
        // range, so none of them reaches the caller.
        if (reason) *reason = error.what();
        return std::nullopt;
    }
}

std::string JsonValue::Dump() const {
    // Invalid UTF-8 in a string is replaced rather than thrown about.
    return json->dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The typed reads below delegate to JsonView, which keeps one set of conversion rules for both
// classes.
bool JsonValue::AsBool(bool defaultValue) const {
    return View().AsBool(defaultValue);
}
int32_t JsonValue::AsInt(int32_t defaultValue) const {
    return View().AsInt(defaultValue);
}
int64_t JsonValue::AsInt64(int64_t defaultValue) const {
    return View().AsInt64(defaultValue);
}
float JsonValue::AsFloat(float defaultValue) const {
    return View().AsFloat(defaultValue);
}
double JsonValue::AsDouble(double defaultValue) const {
    return View().AsDouble(defaultValue);
}
std::string JsonValue::AsString(const std::string& defaultValue) const {
    return View().AsString(defaultValue);
}
size_t JsonValue::Size() const {
    return View().Size();
}

std::vector<JsonValue> JsonValue::Elements() const {
    std::vector<JsonValue> elements;
    if (!json->is_array()) return elements;
    elements.reserve(json->size());
    // The parentheses inside make_unique copy the element as it is; brace initialisation could
    // wrap it in a new array.
    for (const Json& element : *json) elements.push_back(JsonValue(std::make_unique<Json>(element)));
    return elements;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    std::vector<std::pair<std::string, JsonValue>> members;
    if (!json->is_object()) return members;
    members.reserve(json->size());
    for (const auto& [name, value] : json->items()) {
        members.emplace_back(name, JsonValue(std::make_unique<Json>(value)));
    }
    return members;
}

bool JsonValue::Has(std::string_view name) const {
    return View().Has(name);
}

bool JsonValue::HasMemberOf(std::string_view name, Kind kind) const {
    return View().HasMemberOf(name, kind);
}

// The result is a deep copy: v.Get("a").Set("b", true) leaves v unchanged until the changed member
// is stored back with Set.
JsonValue JsonValue::Get(std::string_view name) const {
    if (!json->is_object()) return {};
    auto it = json->find(name);
    if (it == json->end()) return {};
    return JsonValue(std::make_unique<Json>(*it));
}

bool JsonValue::GetBool(std::string_view name, bool defaultValue) const {
    return View().GetBool(name, defaultValue);
}
int32_t JsonValue::GetInt(std::string_view name, int32_t defaultValue) const {
    return View().GetInt(name, defaultValue);
}
float JsonValue::GetFloat(std::string_view name, float defaultValue) const {
    return View().GetFloat(name, defaultValue);
}
std::string JsonValue::GetString(std::string_view name, const std::string& defaultValue) const {
    return View().GetString(name, defaultValue);
}

void JsonValue::Set(std::string_view name, JsonValue value) {
    // Content of another type is dropped here: setting "a" on [1,2] leaves an object with "a" as
    // its only member.
    if (!json->is_object()) *json = Json::object();
    (*json)[std::string(name)] = std::move(*value.json);
}

// Taking the argument by value means it is copied before the tree changes, so a value can be
// appended to itself. Appending to null or an object starts from an empty array.
void JsonValue::Append(JsonValue value) {
    if (!json->is_array()) *json = Json::array();
    json->push_back(std::move(*value.json));
}

}  // namespace ss
