/*
 * Puts a loaded picture, or one named sprite of it, into a component field looked up by name, and
 * empties that field again. Both entry points resolve the target through FieldOf and stop if it
 * fails. They then offer the field to the single-value, array and list writers, each of which acts
 * on its own field kind. Sprites come from the shared loader.
 */
#include "resources/ReflectionLoader.h"

#include "platform/core/Log.h"
#include "resources/ResourcesLoaderBase.h"

namespace ss {
namespace {

// Gives the field and, through `component`, its owner. The owner is also set when the field lookup
// fails, so callers must test the returned pointer.
const FieldInfo* FieldOf(const ObjectToAttach& target, Component*& component) {
    component = target.Component.Get();
    if (!component) {
        Log::Error("ReflectionLoader: the target component is missing (field '" + target.FieldName + "')");
        return nullptr;
    }
    const FieldInfo* field = Reflection::FindField(component->TypeName(), target.FieldName);
    if (!field)
        Log::Error("ReflectionLoader: " + component->ToString() + " has no field '" + target.FieldName + "'");
    return field;
}

// An unknown name yields nullptr without a log line, and the caller then writes an empty sprite
// into the field.
Sprite* SpriteNamed(const std::string& name, const AssetToLoad& asset) {
    ResourcesLoaderBase* loader = ResourcesLoaderBase::Shared();
    if (!loader) {
        Log::Error("ReflectionLoader: no resource loader to cut sprites from '" + asset.Path + "'");
        return nullptr;
    }
    for (Sprite* s : loader->ExtractSprites(asset.Path, asset.LoadedTexture.Get()))
        if (s && s->Name() == name) return s;
    return nullptr;
}

}  // namespace

void ReflectionLoader::SetImageWithReflection(const ObjectToAttach& target, const AssetToLoad& asset) {
    Component* c = nullptr;
    const FieldInfo* f = FieldOf(target, c);
    if (!f) return;
    Texture* texture = asset.LoadedTexture.Get();
    if (f->kind == FieldKind::Texture && f->set) f->set(*c, FieldValue(Handle<Texture>(texture)));
    // The array and list writers check kind and growability themselves, so both can be called
    // whatever the field is.
    LoadArrayOfImages<Texture>(*f, target, *c, texture);
    LoadListOfImages<Texture>(*f, target, *c, texture);
    // Leaving here for other kinds avoids cutting sprites that no field would receive.
    if (f->kind != FieldKind::Sprite && f->kind != FieldKind::SpriteArray) return;
    Sprite* sprite = SpriteNamed(target.SpriteName, asset);
    if (f->kind == FieldKind::Sprite && f->set) f->set(*c, FieldValue(Handle<Sprite>(sprite)));
    LoadListOfImages<Sprite>(*f, target, *c, sprite);
    LoadArrayOfImages<Sprite>(*f, target, *c, sprite);
}

void ReflectionLoader::ResetImageWithReflection(const ObjectToAttach& target) {
    Component* c = nullptr;
    const FieldInfo* f = FieldOf(target, c);
    if (!f) return;
    // No loader or picture is needed to clear. In array and list fields just the positions marked
    // true are emptied.
    if (f->kind == FieldKind::Texture && f->set) f->set(*c, FieldValue(Handle<Texture>()));
    if (f->kind == FieldKind::Sprite && f->set) f->set(*c, FieldValue(Handle<Sprite>()));
    LoadArrayOfImages<Texture>(*f, target, *c, nullptr);
    LoadListOfImages<Texture>(*f, target, *c, nullptr);
    LoadArrayOfImages<Sprite>(*f, target, *c, nullptr);
    LoadListOfImages<Sprite>(*f, target, *c, nullptr);
}

}  // namespace ss
