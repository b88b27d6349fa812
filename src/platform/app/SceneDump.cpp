/*
 * Turns the node tree into JSON by recursing from each root, and answers queries for a single
 * property or field as text. Both read component fields through the reflection registry: the dump
 * keeps JSON numbers, booleans and arrays where FieldJson knows the type, while ComponentField
 * uses the registry's text form. Both also take a widget's pixel rectangle from WidgetScreenRect.
 * The ordered JSON type keeps keys in insertion order, so the order of the assignments is the
 * order in the output.
 */
#include "platform/app/SceneDump.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

using Json = nlohmann::ordered_json;

Json Array(Vec3 v) {
    return Json::array({v.x, v.y, v.z});
}

// %g keeps six significant digits and drops trailing zeros: 0.5 prints as "0.5", 100 as "100" and
// 1234567 as "1.23457e+06".
std::string Num(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}

std::string Text(Vec3 v) {
    return Num(v.x) + "," + Num(v.y) + "," + Num(v.z);
}

// Tries the variant's types one by one. An empty value becomes null, and a type without a case
// here falls back to its reflected text.
Json FieldJson(const FieldValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return *f;
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    if (const Vec2* v = std::get_if<Vec2>(&value)) return Json::array({v->x, v->y});
    if (const Vec3* v = std::get_if<Vec3>(&value)) return Array(*v);
    if (const Color* c = std::get_if<Color>(&value)) return Json::array({c->r, c->g, c->b, c->a});
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    return Reflection::ToText(value);
}

Json ComponentJson(const Component& c) {
    Json j;
    j["type"] = std::string(c.TypeName());
    j["enabled"] = c.Enabled();
    Json fields = Json::object();
    // When two fields in the list share a name, the first one is kept and the later one is
    // skipped.
    for (const FieldInfo* f : Reflection::Fields(c.TypeName()))
        if (!fields.contains(f->name)) fields[f->name] = FieldJson(f->get(c));
    j["fields"] = std::move(fields);
    return j;
}

}  // namespace

Json SceneDump::NodeToJson(const Node& node) {
    const Transform& t = node.GetTransform();
    Json j;
    j["path"] = node.Path();
    j["name"] = node.Name();
    j["activeSelf"] = node.ActiveSelf();
    j["activeInHierarchy"] = node.ActiveInHierarchy();
    j["layer"] = node.Layer();
    j["localPosition"] = Array(t.LocalPosition());
    j["position"] = Array(t.Position());
    j["localScale"] = Array(t.LocalScale());
    j["lossyScale"] = Array(t.LossyScale());
    j["rotation"] = Array(t.LocalEulerAngles());
    if (const auto r = WidgetScreenRect(node))
        j["screenRect"] = Json::array({r->left, r->top, r->right, r->bottom});
    Json components = Json::array();
    // Components waiting to be destroyed are listed too, whereas ComponentField passes over them.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        components.push_back(ComponentJson(node.ComponentAt(i)));
    j["components"] = std::move(components);
    Json children = Json::array();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) children.push_back(NodeToJson(node.Child(i)));
    j["children"] = std::move(children);
    return j;
}

Json SceneDump::ToJson(const Engine& engine) {
    Json nodes = Json::array();
    for (std::size_t i = 0; i < engine.RootCount(); ++i) nodes.push_back(NodeToJson(engine.Root(i)));
    Json j;
    j["nodes"] = std::move(nodes);
    return j;
}

std::optional<std::string> SceneDump::NodeProperty(const Node& node, std::string_view p) {
    const Transform& t = node.GetTransform();
    if (p == "name") return node.Name();
    if (p == "path") return node.Path();
    if (p == "activeSelf") return node.ActiveSelf() ? "true" : "false";
    if (p == "activeInHierarchy") return node.ActiveInHierarchy() ? "true" : "false";
    if (p == "layer") return std::to_string(node.Layer());
    if (p == "childCount") return std::to_string(node.ChildCount());
    if (p == "position") return Text(t.Position());
    if (p == "localPosition") return Text(t.LocalPosition());
    if (p == "scale" || p == "localScale") return Text(t.LocalScale());
    if (p == "lossyScale") return Text(t.LossyScale());
    if (p == "rotation") return Text(t.LocalEulerAngles());
    if (p == "screenRect") {
        const auto r = WidgetScreenRect(node);
        if (!r) return std::nullopt;
        return Num(r->left) + "," + Num(r->top) + "," + Num(r->right) + "," + Num(r->bottom);
    }
    return std::nullopt;
}

std::optional<ScreenRect> SceneDump::WidgetScreenRect(const Node& node) {
    const Widget* widget = node.GetComponent<Widget>();
    // The root is looked up only when there is a widget, so the one null test below covers both
    // failures.
    const WidgetRoot* root = widget ? WidgetRoot::Of(node) : nullptr;
    if (!root) return std::nullopt;
    // Starts inside out so that the first corner replaces all four sides. Corners at (10,40),
    // (30,40), (30,20) and (10,20) end as left 10, top 20, right 30, bottom 40. A rotated widget
    // gets the upright box around its corners.
    ScreenRect r{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (const Vec3& corner : widget->WorldCorners()) {
        const Vec2 p = root->WorldToScreen(corner);
        r.left = std::min(r.left, p.x), r.right = std::max(r.right, p.x);
        r.top = std::min(r.top, p.y), r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

bool SceneDump::IsOfType(const Component& component, std::string_view typeName) {
    // Compared before the registry is asked, so a type that is not registered still matches its
    // own name.
    if (component.TypeName() == typeName) return true;
    int depth = 0;
    // Climbs from type to base by name and stops at an empty or unregistered base. The limit of 32
    // steps ends the walk even if base names form a loop.
    for (const TypeInfo* t = Reflection::Find(component.TypeName()); t && depth < 32; ++depth) {
        if (t->Name() == typeName) return true;
        t = t->BaseName().empty() ? nullptr : Reflection::Find(t->BaseName());
    }
    return false;
}

// Splits at the first dot: "Panel.color" looks for "color" on components that are or derive from
// "Panel". Without a dot the type stays empty and no component is ruled out by type.
std::optional<std::string> SceneDump::ComponentField(const Node& node, std::string_view field) {
    const std::size_t dot = field.find('.');
    const std::string_view type = dot == std::string_view::npos ? std::string_view{} : field.substr(0, dot);
    const std::string_view name = dot == std::string_view::npos ? field : field.substr(dot + 1);
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& c = node.ComponentAt(i);
        if (c.DestroyRequested() || (!type.empty() && !IsOfType(c, type))) continue;
        // A matching component that lacks the field does not end the search; the next one is
        // tried.
        if (const FieldInfo* f = Reflection::FindField(c.TypeName(), name))
            return Reflection::ToText(f->get(c));
        // Reached only when no reflected field is called "enabled", so such a field wins over the
        // flag. A bare "enabled" never reads the flag, because it names no type.
        if (!type.empty() && name == "enabled") return c.Enabled() ? "true" : "false";
    }
    return std::nullopt;
}

}  // namespace ss
