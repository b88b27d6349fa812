/*
 * Reads one node of an nlohmann JSON tree through a borrowed pointer that is never null. Type
 * checks come before each read, so nlohmann's exceptions for a wrong type are not triggered and
 * the caller's default comes back instead. Lookups that fail return a view of one shared null
 * value, which lets calls be chained without checks in between. The named getters are built from
 * that: `Get` finds the member, then the matching `As` method converts it or falls back.
 */
#include "platform/data/JsonView.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace ss {
namespace {

using Json = nlohmann::ordered_json;

// One null for the whole process, built on first use. A default view needs an address that
// outlives it, and a static gives that.
const Json& Null() {
    static const Json null;
    return null;
}

}  // namespace

JsonView::JsonView() : json(&Null()) {}

// nlohmann stores integers as signed or unsigned; both count as `Integer` here, so callers needn't
// know which one the parser chose.
JsonView::Kind JsonView::GetKind() const {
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

bool JsonView::IsNumber() const {
    return json->is_number();
}

bool JsonView::AsBool(bool defaultValue) const {
    return json->is_boolean() ? json->get<bool>() : defaultValue;
}

// Unsigned values are checked before the cast: 9223372036854775808 is one past the signed maximum
// and gives the default instead of wrapping to a negative number.
int64_t JsonView::AsInt64(int64_t defaultValue) const {
    if (json->is_number_unsigned()) {
        uint64_t value = json->get<uint64_t>();
        return value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? static_cast<int64_t>(value)
                   : defaultValue;
    }
    return json->is_number_integer() ? json->get<int64_t>() : defaultValue;
}

int32_t JsonView::AsInt(int32_t defaultValue) const {
    if (!json->is_number_integer()) return defaultValue;
    // The fallback passed here lies outside 32 bits on purpose: an unsigned value too big for
    // `AsInt64` then fails the range check below and ends in the caller's default. 3000000000 fits
    // 64 bits but fails the same check.
    int64_t value = AsInt64(std::numeric_limits<int64_t>::max());
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return defaultValue;
    }
    return static_cast<int32_t>(value);
}

float JsonView::AsFloat(float defaultValue) const {
    return json->is_number() ? static_cast<float>(json->get<double>()) : defaultValue;
}

double JsonView::AsDouble(double defaultValue) const {
    return json->is_number() ? json->get<double>() : defaultValue;
}

std::string JsonView::AsString(const std::string& defaultValue) const {
    return json->is_string() ? json->get_ref<const std::string&>() : defaultValue;
}

// Refers to the characters stored in the document. Reading by reference matters: a view of a
// copied string would dangle on return.
std::string_view JsonView::AsStringView() const {
    return json->is_string() ? std::string_view(json->get_ref<const std::string&>()) : std::string_view();
}

size_t JsonView::Size() const {
    return json->is_array() || json->is_object() ? json->size() : 0;
}

JsonView JsonView::At(size_t index) const {
    if (!json->is_array() || index >= json->size()) return {};
    return JsonView((*json)[index]);
}

std::vector<JsonView> JsonView::Elements() const {
    std::vector<JsonView> elements;
    if (!json->is_array()) return elements;
    elements.reserve(json->size());
    for (const Json& element : *json) elements.push_back(JsonView(element));
    return elements;
}

bool JsonView::Has(std::string_view name) const {
    return json->is_object() && json->find(name) != json->end();
}

// A member holding null matches `Kind::Null`, while a missing member matches no kind. The widening
// goes one way: 3 passes as `Float`, but 3.0 does not pass as `Integer`.
bool JsonView::HasMemberOf(std::string_view name, Kind kind) const {
    if (!json->is_object()) return false;
    const auto it = json->find(name);
    if (it == json->end()) return false;
    const Kind actual = JsonView(*it).GetKind();
    return actual == kind || (kind == Kind::Float && actual == Kind::Integer);
}

JsonView JsonView::Get(std::string_view name) const {
    if (!json->is_object()) return {};
    const auto it = json->find(name);
    return it == json->end() ? JsonView() : JsonView(*it);
}

// A missing member arrives as null, which is no boolean, so it takes the same default path as a
// wrong type.
bool JsonView::GetBool(std::string_view name, bool defaultValue) const {
    return Get(name).AsBool(defaultValue);
}
int32_t JsonView::GetInt(std::string_view name, int32_t defaultValue) const {
    return Get(name).AsInt(defaultValue);
}
float JsonView::GetFloat(std::string_view name, float defaultValue) const {
    return Get(name).AsFloat(defaultValue);
}
std::string JsonView::GetString(std::string_view name, const std::string& defaultValue) const {
    return Get(name).AsString(defaultValue);
}

}  // namespace ss
