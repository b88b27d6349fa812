/*
 * Converts between a tagged record with one field per kind and the reflection layer's single
 * value. The Of functions go through Make, which sets the tag and its matching field together, and
 * Value reads the field back by the tag. A new kind needs an enumerator, a field, a case in Value
 * and an Of function.
 */
#include "ui/SerializableValue.h"

#include <type_traits>
#include <utility>

namespace ss {
namespace {

// A value of one kind: its type tag and the one member that holds it.
template <class T>
SerializableValue Make(SerializeType type, T SerializableValue::*member, std::type_identity_t<T> value) {
    // The other fields keep their defaults. T is deduced from the member pointer alone, since
    // type_identity_t takes the value out of deduction; the value then converts to the field's
    // type.
    SerializableValue s;
    s.Type = type;
    s.*member = std::move(value);
    return s;
}

}  // namespace

FieldValue SerializableValue::Value() const {
    // There is no default case, so compilers can warn when an enumerator is left out.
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
    // Reached when Type holds a number that is none of the enumerators, as a cast from an integer
    // can produce.
    return std::monostate{};
}

// OfInt(3) sets Type to Int and IntValue to 3, so Value returns the int 3.
SerializableValue SerializableValue::OfInt(int v) {
    return Make(SerializeType::Int, &SerializableValue::IntValue, v);
}
SerializableValue SerializableValue::OfBoolean(bool v) {
    return Make(SerializeType::Boolean, &SerializableValue::BooleanValue, v);
}
SerializableValue SerializableValue::OfColor(Color v) {
    return Make(SerializeType::Color, &SerializableValue::ColorValue, v);
}
SerializableValue SerializableValue::OfObject(Handle<Asset> v) {
    return Make(SerializeType::Object, &SerializableValue::ObjectValue, v);
}
SerializableValue SerializableValue::OfVector2(Vec2 v) {
    return Make(SerializeType::Vector2, &SerializableValue::Vector2Value, v);
}
SerializableValue SerializableValue::OfVector3(Vec3 v) {
    return Make(SerializeType::Vector3, &SerializableValue::Vector3Value, v);
}
SerializableValue SerializableValue::OfVector4(Vec4 v) {
    return Make(SerializeType::Vector4, &SerializableValue::Vector4Value, v);
}
SerializableValue SerializableValue::OfFloat(float v) {
    return Make(SerializeType::Float, &SerializableValue::FloatValue, v);
}
// Taken by value and moved on, so a temporary string is not copied on its way into the field.
SerializableValue SerializableValue::OfString(std::string v) {
    return Make(SerializeType::String, &SerializableValue::StringValue, std::move(v));
}
// The ss:: is needed because inside the struct EnumValue names the field, which hides the type.
SerializableValue SerializableValue::OfEnum(ss::EnumValue v) {
    return Make(SerializeType::Enum, &SerializableValue::EnumValue, v);
}
SerializableValue SerializableValue::OfCurve(ss::Curve v) {
    return Make(SerializeType::Curve, &SerializableValue::CurveValue, std::move(v));
}

}  // namespace ss
