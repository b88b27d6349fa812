/*
 * Loads the pictures listed in the settings into materials and components, and takes them out
 * again. Awake fills a table of component types with direct setters; LoadImages uses it first and
 * sends other targets to ReflectionLoader. Each entry's LoadedTexture connects the two halves:
 * loading stores the picture there, and resetting hands it back to the shared loader. Events are
 * raised before and after each pass.
 */
#include "resources/ResourcesLoaderSettingsBase.h"

#include "platform/anim/SpriteRenderer.h"
#include "platform/assets/Material.h"
#include "platform/canvas/Image.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "resources/ReflectionLoader.h"
#include "resources/ResourcesLoaderBase.h"

namespace ss {
namespace {

// The casts to SpriteRenderer are unchecked and rely on this accessor being registered under that
// type's name alone. An asset that is not a sprite turns into null and clears the renderer.
AccessResources SpriteRendererSprite() {
    AccessResources a;
    a.Type = AccessResourceType::Sprite;
    a.GetResources = [](Component& c) -> Asset* { return static_cast<SpriteRenderer&>(c).GetSprite(); };
    a.SetResources = [](Component& c, Asset* value) {
        static_cast<SpriteRenderer&>(c).SetSprite(dynamic_cast<Sprite*>(value));
    };
    return a;
}

/// The engine's canvas image.
AccessResources ImageSprite() {
    AccessResources a;
    a.Type = AccessResourceType::Sprite;
    a.GetResources = [](Component& c) -> Asset* { return static_cast<Image&>(c).GetSprite(); };
    a.SetResources = [](Component& c, Asset* value) {
        static_cast<Image&>(c).SetSprite(dynamic_cast<Sprite*>(value));
    };
    return a;
}

// Loading and resetting both use this test, so an entry without a path is left out of both.
bool Skipped(const AssetToLoad& entry) {
    return entry.Path.empty();
}

// For the loading half, which cannot go on without a loader. The reset half asks Shared directly,
// as it can still clear targets without one.
ResourcesLoaderBase* Loader() {
    ResourcesLoaderBase* loader = ResourcesLoaderBase::Shared();
    if (!loader) Log::Error("ResourcesLoaderSettings: there is no resource loader");
    return loader;
}

}  // namespace

// The table has to be filled before pictures are loaded; with it empty, sprite renderers and
// images would be sent to ReflectionLoader.
void ResourcesLoaderSettingsBase::Awake() {
    InitComponentsWithoutReflection();
}

void ResourcesLoaderSettingsBase::OnEnable() {
    if (LoadOnEnable) LoadAssets();
}

void ResourcesLoaderSettingsBase::OnDisable() {
    if (UnloadOnDisable) UnloadAssets();
}

void ResourcesLoaderSettingsBase::InitComponentsWithoutReflection() {
    // Starting from an empty table makes a repeated call give the same result.
    ComponentsWithoutReflection.clear();
    // The key must equal what TypeName() returns for the component, since that is how LoadImages
    // and ResetImages look it up.
    ComponentsWithoutReflection[std::string(SpriteRenderer::kTypeName)] = {SpriteRendererSprite()};
    ComponentsWithoutReflection[std::string(Image::kTypeName)] = {ImageSprite()};
}

void ResourcesLoaderSettingsBase::OnLoadStarted() {
    LoadStarted.Invoke();
}
void ResourcesLoaderSettingsBase::OnLoadFinished() {
    LoadFinished.Invoke();
}
void ResourcesLoaderSettingsBase::OnUnloadStarted() {
    UnloadStarted.Invoke();
}
void ResourcesLoaderSettingsBase::OnUnloadFinished() {
    UnloadFinished.Invoke();
}

// The finished event is raised even when a picture or the loader itself is missing, so listeners
// must not take it as proof of success.
void ResourcesLoaderSettingsBase::LoadAssets() {
    OnLoadStarted();
    LoadMaterials();
    LoadImages();
    OnLoadFinished();
}

void ResourcesLoaderSettingsBase::UnloadAssets() {
    OnUnloadStarted();
    ResetMaterials();
    ResetImages();
    OnUnloadFinished();
}

void ResourcesLoaderSettingsBase::LoadMaterials() {
    ResourcesLoaderBase* loader = Loader();
    if (!loader) return;
    for (AssetToLoad& entry : MaterialsToLoad) {
        if (Skipped(entry)) continue;
        // A failed load stores null, and the materials below then get no main texture.
        entry.LoadedTexture = loader->Load<Texture>(entry.PathWithoutExtension());
        for (ObjectToAttach& target : entry.ObjectsToLoading) {
            if (Material* m = target.Material.Get()) {
                m->SetMainTexture(entry.LoadedTexture.Get());
            } else {
                Log::Error("Missing material! " + entry.Path);
            }
        }
    }
}

void ResourcesLoaderSettingsBase::LoadImages() {
    ResourcesLoaderBase* loader = Loader();
    if (!loader) return;
    for (AssetToLoad& entry : ImagesToLoad) {
        // An image entry without targets is not loaded at all; ResetImages has the same condition,
        // so the two stay paired.
        if (Skipped(entry) || entry.ObjectsToLoading.empty()) continue;
        entry.LoadedTexture = loader->Load<Texture>(entry.PathWithoutExtension());
        for (ObjectToAttach& target : entry.ObjectsToLoading) {
            Component* c = target.Component.Get();
            // A missing component is treated like an unlisted type, which leads to
            // ReflectionLoader, where the error is logged.
            auto fixed =
                c ? ComponentsWithoutReflection.find(c->TypeName()) : ComponentsWithoutReflection.end();
            if (fixed == ComponentsWithoutReflection.end()) {
                ReflectionLoader::SetImageWithReflection(target, entry);
                continue;
            }
            for (const AccessResources& access : fixed->second) {
                if (access.Type == AccessResourceType::Texture) {
                    access.SetResources(*c, entry.LoadedTexture.Get());
                } else if (access.Type == AccessResourceType::Sprite) {
                    // Stays null when no sprite has the wanted name, and the setter then clears
                    // the component. For sprites "a", "ok", "b" and the name "ok", the search
                    // stops at the second.
                    Sprite* chosen = nullptr;
                    for (Sprite* s : loader->ExtractSprites(entry.Path, entry.LoadedTexture.Get())) {
                        if (s && s->Name() == target.SpriteName) {
                            chosen = s;
                            break;
                        }
                    }
                    access.SetResources(*c, chosen);
                }
            }
        }
    }
}

// Materials drop the picture before the loader releases it, so they do not point at an unloaded
// texture.
void ResourcesLoaderSettingsBase::ResetMaterials() {
    ResourcesLoaderBase* loader = ResourcesLoaderBase::Shared();
    for (AssetToLoad& entry : MaterialsToLoad) {
        if (Skipped(entry)) continue;
        for (ObjectToAttach& target : entry.ObjectsToLoading) {
            if (Material* m = target.Material.Get()) {
                m->SetMainTexture(nullptr);
            } else {
                Log::Error("Missing material! " + entry.Path);
            }
        }
        // The pointer is read before the handle is reset, because it is still needed for Unload.
        Texture* texture = entry.LoadedTexture.Get();
        entry.LoadedTexture.Reset();
        if (texture && loader) loader->Unload(texture);
    }
    // For the detected entries just the handles are dropped; no material is changed and nothing is
    // unloaded through them.
    for (AssetToLoad& entry : DetectedMaterials) entry.LoadedTexture.Reset();
}

void ResourcesLoaderSettingsBase::ResetImages() {
    ResourcesLoaderBase* loader = ResourcesLoaderBase::Shared();
    for (AssetToLoad& entry : ImagesToLoad) {
        if (Skipped(entry) || entry.ObjectsToLoading.empty()) continue;
        for (ObjectToAttach& target : entry.ObjectsToLoading) {
            Component* c = target.Component.Get();
            auto fixed =
                c ? ComponentsWithoutReflection.find(c->TypeName()) : ComponentsWithoutReflection.end();
            if (fixed == ComponentsWithoutReflection.end()) {
                // A component destroyed before the reset is normal here, so it is passed over
                // without the error ReflectionLoader would log.
                if (c) ReflectionLoader::ResetImageWithReflection(target);
                continue;
            }
            // Passing null suits texture and sprite accessors alike, so the type need not be
            // checked as in LoadImages.
            for (const AccessResources& access : fixed->second) access.SetResources(*c, nullptr);
        }
        Texture* texture = entry.LoadedTexture.Get();
        entry.LoadedTexture.Reset();
        // Without a loader the targets are still cleared and the handle dropped, but the texture
        // itself is not released here.
        if (texture && loader) loader->Unload(texture);
    }
    for (AssetToLoad& entry : DetectedImages) entry.LoadedTexture.Reset();
}

// Each entry adds two lines, the picture and its meta file, each preceded by a line break, so a
// non-empty result starts with one. An entry "Menu/bg.png" gives PathToResources followed by
// "Menu/bg.png", then the same with ".meta". Materials come before images.
std::string ResourcesLoaderSettingsBase::GetLoadUnloadRules() const {
    std::string rules;
    auto add = [&](const std::vector<AssetToLoad>& list) {
        for (const AssetToLoad& entry : list) {
            const std::string path = std::string(PathToResources) + entry.Path;
            rules += "\n" + path + "\n" + path + ".meta";
        }
    };
    add(MaterialsToLoad);
    add(ImagesToLoad);
    return rules;
}

void ResourcesLoaderSettingsBase::RemoveSafely() {
    // Loading comes first so that the components hold their pictures before this one goes.
    LoadAssets();
    UnloadOnDisable = false;  // the pictures stay with their components
    // The flag must be cleared by now, or OnDisable would take the pictures out again. No member
    // may be used after this call, as the object may be gone.
    if (Engine* engine = Engine::Current()) engine->DestroyImmediate(*this);
}

}  // namespace ss
