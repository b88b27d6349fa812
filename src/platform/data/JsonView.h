#pragma once
// A read-only look at a value inside a JsonValue, copying nothing: walking a document's members and
// elements through views costs no allocation. A view is valid while the JsonValue it looks into lives and
// is not changed. Reads follow JsonValue's: a default for a missing member or a value of another type.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ss {

class JsonView {
  public:
    enum class Kind { Null, Boolean, Integer, Float, String, Array, Object };

    JsonView();  // null

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Boolean; }
    /// True for integers and floats.
    bool IsNumber() const;
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// This value as the type, or `defaultValue` when it is of another type. `AsInt` takes integers that
    /// fit 32 bits; `AsFloat` and `AsDouble` take any number.
    bool AsBool(bool defaultValue = false) const;
    int32_t AsInt(int32_t defaultValue = 0) const;
    int64_t AsInt64(int64_t defaultValue = 0) const;
    float AsFloat(float defaultValue = 0.0f) const;
    double AsDouble(double defaultValue = 0.0) const;
    std::string AsString(const std::string& defaultValue = {}) const;
    /// The string itself, valid as long as the view; empty for anything that is no string.
    std::string_view AsStringView() const;

    /// Number of array elements or object members; 0 for anything else.
    size_t Size() const;
    /// The array element at `index`, or null when this is no array or the index is past its end.
    JsonView At(size_t index) const;
    /// Array elements in order (empty for anything else).
    std::vector<JsonView> Elements() const;

    bool Has(std::string_view name) const;
    /// True when the member exists and is of `kind` (`Kind::Float` also accepts integers).
    bool HasMemberOf(std::string_view name, Kind kind) const;
    /// The member, or null when this is no object or has no such member.
    JsonView Get(std::string_view name) const;
    bool GetBool(std::string_view name, bool defaultValue = false) const;
    int32_t GetInt(std::string_view name, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view name, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view name, const std::string& defaultValue = {}) const;

  private:
    friend class JsonValue;
    explicit JsonView(const nlohmann::ordered_json& value) : json(&value) {}
    const nlohmann::ordered_json* json;  // never null; owned by a JsonValue, or the shared null
};

}  // namespace ss
