/*
 * Pairs a kind with the field that holds it. The Of… factories set Type and the matching field
 * together, and Value() follows Type back to that field, ignoring the others. Code that fills the
 * struct by hand must keep the two in step, or Value() returns a field that was not set.
 */
#include "ui/SerializableValue.h"

namespace ss {

FieldValue SerializableValue::Value() const {
    // There is no default case, so a compiler can warn when a new SerializeType lacks one; without
    // its case the new kind would come out as monostate.
    switch (Type) {
        case SerializeType::Int:
            return IntValue;
        case SerializeType::Boolean:
            return BooleanValue;
        case SerializeType::Color:
            return ColorValue;
        case SerializeType::Object:
            return ObjectValue;
        case SerializeType::Vector2:
            return Vector2Value;
        case SerializeType::Vector3:
            return Vector3Value;
        case SerializeType::Vector4:
            return Vector4Value;
        case SerializeType::Float:
            return FloatValue;
        case SerializeType::String:
            return StringValue;
        case SerializeType::Enum:
            return EnumValue;
        case SerializeType::Curve:
            return CurveValue;
    }
    // Reached only when Type holds a number outside the enumerators, such as 11 cast to
    // SerializeType.
    return std::monostate{};
}

// OfInt(7) leaves the other fields at their defaults, and Value() then yields the int 7.
SerializableValue SerializableValue::OfInt(int v) {
    SerializableValue s;
    s.Type = SerializeType::Int;
    s.IntValue = v;
    return s;
}
SerializableValue SerializableValue::OfBoolean(bool v) {
    SerializableValue s;
    s.Type = SerializeType::Boolean;
    s.BooleanValue = v;
    return s;
}
SerializableValue SerializableValue::OfColor(Color v) {
    SerializableValue s;
    s.Type = SerializeType::Color;
    s.ColorValue = v;
    return s;
}
SerializableValue SerializableValue::OfObject(Handle<Asset> v) {
    SerializableValue s;
    s.Type = SerializeType::Object;
    s.ObjectValue = v;
    return s;
}
// Each vector size has its own field and kind, with no widening: a Vec2 stored here does not show
// up in Vector3Value.
SerializableValue SerializableValue::OfVector2(Vec2 v) {
    SerializableValue s;
    s.Type = SerializeType::Vector2;
    s.Vector2Value = v;
    return s;
}
SerializableValue SerializableValue::OfVector3(Vec3 v) {
    SerializableValue s;
    s.Type = SerializeType::Vector3;
    s.Vector3Value = v;
    return s;
}
SerializableValue SerializableValue::OfVector4(Vec4 v) {
    SerializableValue s;
    s.Type = SerializeType::Vector4;
    s.Vector4Value = v;
    return s;
}
// OfFloat(2) and OfInt(2) differ in kind, so the factory should match the type of the component
// field to be set.
SerializableValue SerializableValue::OfFloat(float v) {
    SerializableValue s;
    s.Type = SerializeType::Float;
    s.FloatValue = v;
    return s;
}
// The string is taken by value and moved in, so a temporary is not copied.
SerializableValue SerializableValue::OfString(std::string v) {
    SerializableValue s;
    s.Type = SerializeType::String;
    s.StringValue = std::move(v);
    return s;
}
// The type is written ss::EnumValue because inside this struct the plain name EnumValue means the
// data member.
SerializableValue SerializableValue::OfEnum(ss::EnumValue v) {
    SerializableValue s;
    s.Type = SerializeType::Enum;
    s.EnumValue = v;
    return s;
}
SerializableValue SerializableValue::OfCurve(ss::Curve v) {
    SerializableValue s;
    s.Type = SerializeType::Curve;
    s.CurveValue = std::move(v);
    return s;
}

}  // namespace ss
