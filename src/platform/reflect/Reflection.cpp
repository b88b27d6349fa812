/*
 * Holds the registry of component types and answers lookups by name. Registration goes through
 * Info, which finds or creates a type's entry for the builder to fill. Fields and FindMethod walk
 * from a type to its bases by name, and Get, Set and Invoke build on them using the component's
 * own TypeName. Values travel as the FieldValue variant, which ToText turns into text.
 */
#include "platform/reflect/Reflection.h"

#include <cstdio>

#include "platform/assets/Resources.h"

namespace ss {
namespace {

// Built on first use, so types may register during static initialization in whatever order. The
// transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Types() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
    return types;
}

// Empty entries keep their place: a picture named "a" followed by an empty handle gives
// "[a,null]".
template <class H>
std::string List(const std::vector<H>& v) {
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + (v[i] ? v[i]->Name() : "null");
    return out + "]";
}

// The assets one component's picture fields (texture, sprite or an array of them) hold.
void PictureFieldsOf(const Component& c, const std::function<void(const Asset*)>& found) {
    // Inherited fields count too. The kind is tested before `get` runs, so getters of other fields
    // are not called and their values not copied.
    for (const FieldInfo* f : Reflection::Fields(c.TypeName())) {
        if (f->kind != FieldKind::Texture && f->kind != FieldKind::Sprite &&
            f->kind != FieldKind::TextureArray && f->kind != FieldKind::SpriteArray)
            continue;
        const FieldValue v = f->get(c);
        if (auto* t = std::get_if<Handle<Texture>>(&v)) found(t->Get());
        if (auto* s = std::get_if<Handle<Sprite>>(&v)) found(s->Get());
        if (auto* ts = std::get_if<std::vector<Handle<Texture>>>(&v))
            for (const auto& h : *ts) found(h.Get());
        if (auto* ss = std::get_if<std::vector<Handle<Sprite>>>(&v))
            for (const auto& h : *ss) found(h.Get());
    }
}

// Six significant digits at most, without trailing zeros: 0.1f gives "0.1" and 1234567 gives
// "1.23457e+06".
std::string Num(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}

}  // namespace

// A second registration under one name gets the same entry, so its fields and methods are appended
// to those already there. The reference stays good as later types are added.
TypeInfo& Reflection::Info(std::string typeName) {
    auto& types = Types();
    auto it = types.find(typeName);
    if (it == types.end()) {
        // From the first registered type on, the unused-asset pass reads registered picture fields.
        if (types.empty()) Resources::SetPictureFieldWalker(&PictureFieldsOf);
        it = types.emplace(typeName, std::make_unique<TypeInfo>(typeName)).first;
    }
    return *it->second;
}

const TypeInfo* Reflection::Find(std::string_view typeName) {
    auto& types = Types();
    auto it = types.find(typeName);
    return it == types.end() ? nullptr : it->second.get();
}

// The pointers lead into the types' own field vectors, so registering another field on one of
// these types can invalidate them; use the result at once rather than storing it. An unknown type
// gives an empty list, and a base that was never registered ends the walk.
std::vector<const FieldInfo*> Reflection::Fields(std::string_view typeName) {
    std::vector<const FieldInfo*> out;
    for (const TypeInfo* t = Find(typeName); t; t = t->BaseName().empty() ? nullptr : Find(t->BaseName())) {
        for (const FieldInfo& f : t->OwnFields()) out.push_back(&f);
        // A type naming itself as its base would otherwise be listed without end.
        if (t->BaseName() == t->Name()) break;
    }
    return out;
}

// The first match wins, and own fields come first, so a derived type's field hides an inherited
// one of the same name.
const FieldInfo* Reflection::FindField(std::string_view typeName, std::string_view fieldName) {
    for (const FieldInfo* f : Fields(typeName))
        if (f->name == fieldName) return f;
    return nullptr;
}

// Same walk as Fields, stopping at the nearest type that has the method, so a derived type can
// replace a base's operation.
const MethodInfo* Reflection::FindMethod(std::string_view typeName, std::string_view methodName) {
    for (const TypeInfo* t = Find(typeName); t; t = t->BaseName().empty() ? nullptr : Find(t->BaseName())) {
        for (const MethodInfo& m : t->OwnMethods())
            if (m.name == methodName) return &m;
        if (t->BaseName() == t->Name()) break;
    }
    return nullptr;
}

bool Reflection::Invoke(Component& component, std::string_view methodName) {
    const MethodInfo* m = FindMethod(component.TypeName(), methodName);
    if (!m) return false;
    m->invoke(component);
    return true;
}

// An unknown field gives the empty value (monostate), which ToText prints as "null".
FieldValue Reflection::Get(const Component& component, std::string_view fieldName) {
    const FieldInfo* f = FindField(component.TypeName(), fieldName);
    return f ? f->get(component) : FieldValue{};
}

bool Reflection::Set(Component& component, std::string_view fieldName, const FieldValue& value) {
    const FieldInfo* f = FindField(component.TypeName(), fieldName);
    if (!f || !f->set) return false;
    // A typed setter accepts just its own variant alternative, so a general asset handle has to be
    // narrowed to the field's picture type first. Other kinds get the value unchanged, and an
    // Object field takes the handle directly.
    if (const Handle<Asset>* asset = std::get_if<Handle<Asset>>(&value)) {
        if (f->kind == FieldKind::Texture)
            return f->set(component, FieldValue(Handle<Texture>(dynamic_cast<Texture*>(asset->Get()))));
        if (f->kind == FieldKind::Sprite)
            return f->set(component, FieldValue(Handle<Sprite>(dynamic_cast<Sprite*>(asset->Get()))));
    }
    return f->set(component, value);
}

// std::visit picks the overload for the alternative held, so a type added to FieldValue needs an
// operator here as well.
std::string Reflection::ToText(const FieldValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return Num(f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(Vec2 v) const { return Num(v.x) + "," + Num(v.y); }
        std::string operator()(Vec3 v) const { return Num(v.x) + "," + Num(v.y) + "," + Num(v.z); }
        std::string operator()(Color c) const {
            return Num(c.r) + "," + Num(c.g) + "," + Num(c.b) + "," + Num(c.a);
        }
        std::string operator()(const Handle<Texture>& h) const { return h ? h->Name() : "null"; }
        std::string operator()(const Handle<Sprite>& h) const { return h ? h->Name() : "null"; }
        std::string operator()(const std::vector<Handle<Texture>>& v) const { return List(v); }
        std::string operator()(const std::vector<Handle<Sprite>>& v) const { return List(v); }
        std::string operator()(const Handle<Node>& h) const { return h ? h->Path() : "null"; }
        std::string operator()(const Handle<Component>& h) const { return h ? h->ToString() : "null"; }
        std::string operator()(Vec4 v) const {
            return Num(v.x) + "," + Num(v.y) + "," + Num(v.z) + "," + Num(v.w);
        }
        std::string operator()(const Handle<Asset>& h) const { return h ? h->Name() : "null"; }
        // A number without a registered name is still shown, as its digits, so the dump does not
        // lose the value.
        std::string operator()(const EnumValue& e) const {
            const std::string name = e.Name();
            return name.empty() ? std::to_string(e.Number()) : name;
        }
        // Keys are written as time:value, so keys (0, 0) and (1, 2.5) give "[0:0;1:2.5]"; no keys
        // give "[]".
        std::string operator()(const Curve& c) const {
            std::string out = "[";
            for (std::size_t i = 0; i < c.keys.size(); ++i)
                out += (i ? ";" : "") + Num(c.keys[i].time) + ":" + Num(c.keys[i].value);
            return out + "]";
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace ss
