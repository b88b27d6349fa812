#pragma once
// A value of any of the kinds a component field can take, as a template sets it: the kind in `Type` and
// one field per kind, of which only the one `Type` names matters.

#include <string>

#include "platform/assets/Asset.h"
#include "platform/core/Curve.h"
#include "platform/core/Math.h"
#include "platform/core/Vec4.h"
#include "platform/reflect/Reflection.h"
#include "ui/SerializeType.h"

namespace ss {

struct SerializableValue {
    SerializeType Type = SerializeType::Int;
    int IntValue = 0;
    bool BooleanValue = false;
    Color ColorValue;
    Handle<Asset> ObjectValue;
    Vec2 Vector2Value;
    Vec3 Vector3Value;
    Vec4 Vector4Value;
    float FloatValue = 0;
    std::string StringValue;
    ss::EnumValue EnumValue;
    ss::Curve CurveValue;

    /// The field `Type` names, as a reflection value; nothing (monostate) for a Type outside the list.
    FieldValue Value() const;

    static SerializableValue OfInt(int v);
    static SerializableValue OfBoolean(bool v);
    static SerializableValue OfColor(Color v);
    static SerializableValue OfObject(Handle<Asset> v);
    static SerializableValue OfVector2(Vec2 v);
    static SerializableValue OfVector3(Vec3 v);
    static SerializableValue OfVector4(Vec4 v);
    static SerializableValue OfFloat(float v);
    static SerializableValue OfString(std::string v);
    static SerializableValue OfEnum(ss::EnumValue v);
    static SerializableValue OfCurve(ss::Curve v);
};

}  // namespace ss
