#include "platform/data/JsonValue.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace ss {
namespace {

using Json = nlohmann::ordered_json;

/// Deepest nesting of arrays and objects in `text`, counting only brackets outside strings. Deep
/// documents are refused before parsing because copying and printing them recurse.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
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
JsonValue::JsonValue(const char* value) : json(std::make_unique<Json>(value ? Json(value) : Json())) {}
JsonValue::JsonValue(std::string value) : json(std::make_unique<Json>(std::move(value))) {}
JsonValue::JsonValue(std::unique_ptr<Json> value) : json(std::move(value)) {}
JsonValue::JsonValue(const JsonValue& other) : json(std::make_unique<Json>(*other.json)) {}
JsonValue::JsonValue(JsonValue&& other) noexcept : json(std::make_unique<Json>()) {
    json.swap(other.json);
}
JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) *json = *other.json;
    return *this;
}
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
        if (reason) *reason = error.what();
        return std::nullopt;
    }
}

std::string JsonValue::Dump() const {
    // Invalid UTF-8 in a string is replaced rather than thrown about.
    return json->dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonValue::Kind JsonValue::GetKind() const {
    switch (json->type()) {
        case Json::value_t::boolean:
            return Kind::Boolean;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return Kind::Integer;
        case Json::value_t::number_float:
            return Kind::Float;
        case Json::value_t::string:
            return Kind::String;
        case Json::value_t::array:
            return Kind::Array;
        case Json::value_t::object:
            return Kind::Object;
        default:
            return Kind::Null;
    }
}

bool JsonValue::IsNumber() const {
    return json->is_number();
}

bool JsonValue::AsBool(bool defaultValue) const {
    return json->is_boolean() ? json->get<bool>() : defaultValue;
}

int64_t JsonValue::AsInt64(int64_t defaultValue) const {
    if (json->is_number_unsigned()) {
        uint64_t value = json->get<uint64_t>();
        return value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? static_cast<int64_t>(value)
                   : defaultValue;
    }
    return json->is_number_integer() ? json->get<int64_t>() : defaultValue;
}

int32_t JsonValue::AsInt(int32_t defaultValue) const {
    if (!json->is_number_integer()) return defaultValue;
    int64_t value = AsInt64(std::numeric_limits<int64_t>::max());
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return defaultValue;
    }
    return static_cast<int32_t>(value);
}

float JsonValue::AsFloat(float defaultValue) const {
    return json->is_number() ? static_cast<float>(json->get<double>()) : defaultValue;
}

double JsonValue::AsDouble(double defaultValue) const {
    return json->is_number() ? json->get<double>() : defaultValue;
}

std::string JsonValue::AsString(const std::string& defaultValue) const {
    return json->is_string() ? json->get<std::string>() : defaultValue;
}

size_t JsonValue::Size() const {
    return json->is_array() || json->is_object() ? json->size() : 0;
}

std::vector<JsonValue> JsonValue::Elements() const {
    std::vector<JsonValue> elements;
    if (!json->is_array()) return elements;
    elements.reserve(json->size());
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
    return json->is_object() && json->find(std::string(name)) != json->end();
}

bool JsonValue::HasMemberOf(std::string_view name, Kind kind) const {
    if (!Has(name)) return false;
    Kind actual = Get(name).GetKind();
    return actual == kind || (kind == Kind::Float && actual == Kind::Integer);
}

JsonValue JsonValue::Get(std::string_view name) const {
    if (!json->is_object()) return {};
    auto it = json->find(std::string(name));
    if (it == json->end()) return {};
    return JsonValue(std::make_unique<Json>(*it));
}

bool JsonValue::GetBool(std::string_view name, bool defaultValue) const {
    return Get(name).AsBool(defaultValue);
}
int32_t JsonValue::GetInt(std::string_view name, int32_t defaultValue) const {
    return Get(name).AsInt(defaultValue);
}
float JsonValue::GetFloat(std::string_view name, float defaultValue) const {
    return Get(name).AsFloat(defaultValue);
}
std::string JsonValue::GetString(std::string_view name, const std::string& defaultValue) const {
    return Get(name).AsString(defaultValue);
}

void JsonValue::Set(std::string_view name, JsonValue value) {
    if (!json->is_object()) *json = Json::object();
    (*json)[std::string(name)] = std::move(*value.json);
}

void JsonValue::Append(JsonValue value) {
    if (!json->is_array()) *json = Json::array();
    json->push_back(std::move(*value.json));
}

}  // namespace ss
