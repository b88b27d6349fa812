#pragma once
// A JSON document or part of one, with object members kept in the order they were read or added.
// Parsing reports failure instead of throwing; typed reads take a default for a missing member or a value of
// another type. `Get`, `Elements` and `Members` hand out copies; `View` walks the value without copying.

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/JsonView.h"

namespace ss {

class JsonValue {
  public:
    using Kind = JsonView::Kind;

    JsonValue();  // null
    JsonValue(std::nullptr_t) : JsonValue() {}
    JsonValue(bool value);
    JsonValue(int32_t value);
    JsonValue(int64_t value);
    JsonValue(double value);
    JsonValue(const char* value);
    JsonValue(std::string value);
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    static JsonValue MakeObject();
    static JsonValue MakeArray();

    /// Parses a whole document. Malformed text, trailing garbage and nesting deeper than `MaxDepth` give
    /// nothing; `reason`, when given, receives a short description.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* reason = nullptr);
    static constexpr int MaxDepth = 256;

    /// Compact text (no spaces, no line breaks); members in their order.
    std::string Dump() const;

    /// A look at this value that copies nothing; valid while this value lives and is not changed.
    JsonView View() const { return JsonView(*json); }

    Kind GetKind() const { return View().GetKind(); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Boolean; }
    /// True for integers and floats.
    bool IsNumber() const { return View().IsNumber(); }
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

    /// Number of array elements or object members; 0 for anything else.
    size_t Size() const;
    /// Array elements in order (empty for anything else).
    std::vector<JsonValue> Elements() const;
    /// Object members in order (empty for anything else).
    std::vector<std::pair<std::string, JsonValue>> Members() const;

    bool Has(std::string_view name) const;
    /// True when the member exists and is of `kind` (`Kind::Float` also accepts integers).
    bool HasMemberOf(std::string_view name, Kind kind) const;
    /// The member, or null when this is no object or has no such member.
    JsonValue Get(std::string_view name) const;
    bool GetBool(std::string_view name, bool defaultValue = false) const;
    int32_t GetInt(std::string_view name, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view name, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view name, const std::string& defaultValue = {}) const;

    /// Sets a member: an existing one keeps its place, a new one goes last. A non-object becomes an object.
    void Set(std::string_view name, JsonValue value);
    /// Appends an array element. A non-array becomes an array.
    void Append(JsonValue value);

  private:
    explicit JsonValue(std::unique_ptr<nlohmann::ordered_json> value);
    std::unique_ptr<nlohmann::ordered_json> json;  // never null
};

}  // namespace ss
