#pragma once
// Named fields and methods per component type. One registry serves scene dumps, buttons that call an
// operation by name, toggles whose change callbacks are named, loading a picture into a field by
// name, and setting a field per language.
//
//   Reflection::Register<Label>("Label").Base("Widget")
//       .Field("text", [](const Label& l) { return l.Text(); }, [](Label& l, const std::string& v) {
//       l.SetText(v); }) .Method("Refresh", [](Label& l) { l.Refresh(); });

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Vec4.h"
#include "platform/reflect/EnumTable.h"

namespace ss {

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    Texture,
    Sprite,
    TextureArray,
    SpriteArray,
    Node,
    Component,
    Vec4,
    /// Any loaded asset (a picture, a sound, a text); a picture also sets a Texture or Sprite field.
    Object,
    /// A member of an enumeration (EnumValue: its type and number).
    Enum,
    Curve,
};

using FieldValue =
    std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color, Handle<Texture>,
                 Handle<Sprite>, std::vector<Handle<Texture>>, std::vector<Handle<Sprite>>, Handle<Node>,
                 Handle<Component>, Vec4, Handle<Asset>, EnumValue, Curve>;

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::function<FieldValue(const Component&)> get;
    /// False when the value is of another kind (nothing changes then). Empty for read-only fields.
    std::function<bool(Component&, const FieldValue&)> set;
    /// Whether the field's length is fixed (array) or may grow (list); array kinds only.
    bool growable = false;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&)> invoke;
};

class TypeInfo {
  public:
    explicit TypeInfo(std::string typeName) : name(std::move(typeName)) {}
    const std::string& Name() const { return name; }
    const std::string& BaseName() const { return baseName; }
    /// Own fields, then inherited ones are found through the base.
    const std::vector<FieldInfo>& OwnFields() const { return fields; }
    const std::vector<MethodInfo>& OwnMethods() const { return methods; }

  private:
    friend class Reflection;
    template <class T>
    friend class TypeBuilder;
    std::string name;
    std::string baseName;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

template <class T>
struct FieldKindOf;
template <>
struct FieldKindOf<bool> {
    static constexpr FieldKind value = FieldKind::Bool;
};
template <>
struct FieldKindOf<int> {
    static constexpr FieldKind value = FieldKind::Int;
};
template <>
struct FieldKindOf<float> {
    static constexpr FieldKind value = FieldKind::Float;
};
template <>
struct FieldKindOf<std::string> {
    static constexpr FieldKind value = FieldKind::String;
};
template <>
struct FieldKindOf<Vec2> {
    static constexpr FieldKind value = FieldKind::Vec2;
};
template <>
struct FieldKindOf<Vec3> {
    static constexpr FieldKind value = FieldKind::Vec3;
};
template <>
struct FieldKindOf<Color> {
    static constexpr FieldKind value = FieldKind::Color;
};
template <>
struct FieldKindOf<Handle<Texture>> {
    static constexpr FieldKind value = FieldKind::Texture;
};
template <>
struct FieldKindOf<Handle<Sprite>> {
    static constexpr FieldKind value = FieldKind::Sprite;
};
template <>
struct FieldKindOf<std::vector<Handle<Texture>>> {
    static constexpr FieldKind value = FieldKind::TextureArray;
};
template <>
struct FieldKindOf<std::vector<Handle<Sprite>>> {
    static constexpr FieldKind value = FieldKind::SpriteArray;
};
template <>
struct FieldKindOf<Handle<Node>> {
    static constexpr FieldKind value = FieldKind::Node;
};
template <>
struct FieldKindOf<Handle<Component>> {
    static constexpr FieldKind value = FieldKind::Component;
};

template <>
struct FieldKindOf<Vec4> {
    static constexpr FieldKind value = FieldKind::Vec4;
};
template <>
struct FieldKindOf<Handle<Asset>> {
    static constexpr FieldKind value = FieldKind::Object;
};
template <>
struct FieldKindOf<EnumValue> {
    static constexpr FieldKind value = FieldKind::Enum;
};
template <>
struct FieldKindOf<Curve> {
    static constexpr FieldKind value = FieldKind::Curve;
};

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : type(info) {}
    TypeBuilder& Base(std::string baseName) {
        type.baseName = std::move(baseName);
        return *this;
    }
    /// A field through a getter and a setter (setter may be nullptr for read-only state).
    template <class V>
    TypeBuilder& Field(std::string name, std::function<V(const T&)> get,
                       std::function<void(T&, const V&)> set, bool growable = false) {
        FieldInfo f{std::move(name), FieldKindOf<V>::value,
                    [get](const Component& c) { return FieldValue(get(static_cast<const T&>(c))); }, nullptr,
                    growable};
        if (set) {
            f.set = [set](Component& c, const FieldValue& v) {
                if (const V* typed = std::get_if<V>(&v)) {
                    set(static_cast<T&>(c), *typed);
                    return true;
                }
                return false;
            };
        }
        type.fields.push_back(std::move(f));
        return *this;
    }
    /// A public data member, read and written directly.
    template <class V>
    TypeBuilder& Member(std::string name, V T::*member, bool growable = false) {
        return Field<V>(
            std::move(name), [member](const T& t) { return t.*member; },
            [member](T& t, const V& v) { t.*member = v; }, growable);
    }
    /// An enumeration field (kind Enum); a value of another enumeration is refused.
    template <class E>
    TypeBuilder& EnumField(std::string name, std::function<E(const T&)> get, std::function<void(T&, E)> set) {
        std::function<void(T&, const EnumValue&)> write;
        if (set)
            write = [set](T& t, const EnumValue& v) {
                if (!v.Empty() && v.Type() == typeid(E)) set(t, v.As<E>());
            };
        return Field<EnumValue>(
            std::move(name), [get](const T& t) { return EnumValue::Of(get(t)); }, write);
    }
    TypeBuilder& Method(std::string name, std::function<void(T&)> call) {
        type.methods.push_back({std::move(name), [call](Component& c) { call(static_cast<T&>(c)); }});
        return *this;
    }

  private:
    TypeInfo& type;
};

class Reflection {
  public:
    /// Registers (or extends) the type named `typeName`; T must be the component class of that name.
    template <class T>
    static TypeBuilder<T> Register(std::string typeName) {
        return TypeBuilder<T>(Info(std::move(typeName)));
    }
    static const TypeInfo* Find(std::string_view typeName);
    /// Every field of the type and its bases, own fields first.
    static std::vector<const FieldInfo*> Fields(std::string_view typeName);
    static const FieldInfo* FindField(std::string_view typeName, std::string_view fieldName);
    static const MethodInfo* FindMethod(std::string_view typeName, std::string_view methodName);

    /// Calls a named no-argument operation of the component; false (nothing happens) when it has none.
    static bool Invoke(Component& component, std::string_view methodName);
    static FieldValue Get(const Component& component, std::string_view fieldName);
    /// False when the field is unknown, read-only or of another kind. An Object value (Handle<Asset>)
    /// sets a Texture or Sprite field when the asset is one.
    static bool Set(Component& component, std::string_view fieldName, const FieldValue& value);

    /// A short text form of a value for dumps and logs.
    static std::string ToText(const FieldValue& value);

  private:
    static TypeInfo& Info(std::string typeName);
};

}  // namespace ss
