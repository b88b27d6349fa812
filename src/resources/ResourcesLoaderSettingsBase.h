#pragma once
// A page's resource list: the pictures its components show, loaded through the application's loader
// while the page is shown and handed back when it is hidden. Components of a few kinds are served by
// fixed accessors keyed by their exact type; any other by field name through ReflectionLoader.

#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "resources/AccessResources.h"
#include "resources/AssetToLoad.h"
#include "shell/IPageResourceList.h"

namespace ss {

class ResourcesLoaderSettingsBase : public Component, public IPageResourceList {
    SS_COMPONENT(ResourcesLoaderSettingsBase)

    // What the page on this node asks of its resource list.
    bool PageLoadOnEnable() const override { return LoadOnEnable; }
    bool PageUnloadOnDisable() const override { return UnloadOnDisable; }
    bool PageUnloadOnNavigateFromCompleted() const override { return UnloadOnNavigateFromCompleted; }
    void PageLoadAssets() override { LoadAssets(); }
    void PageUnloadAssets() override { UnloadAssets(); }

    static constexpr std::string_view PathToResources = "Assets/Resources/";

    /// Pictures found by an editor tool; only cleared at run time.
    std::vector<AssetToLoad> DetectedImages;
    std::vector<AssetToLoad> ImagesToLoad;
    std::vector<AssetToLoad> DetectedMaterials;
    std::vector<AssetToLoad> MaterialsToLoad;
    bool LoadOnEnable = true;
    bool UnloadOnDisable = true;
    bool UnloadOnNavigateFromCompleted = false;
    /// Keyed by exact component type name.
    std::map<std::string, std::vector<AccessResources>, std::less<>> ComponentsWithoutReflection;

    Event<> LoadStarted;
    Event<> LoadFinished;
    Event<> UnloadStarted;
    Event<> UnloadFinished;

    /// Raises LoadStarted, loads the materials, then the images, raises LoadFinished.
    void LoadAssets();
    /// Raises UnloadStarted, resets the materials, then the images, raises UnloadFinished. Every loaded
    /// picture goes to the loader's Unload once.
    void UnloadAssets();
    /// For each material entry and then each image entry: a line break and "Assets/Resources/" + Path,
    /// then a line break and the same with ".meta".
    std::string GetLoadUnloadRules() const;
    /// Loads once, then destroys this component at once, leaving the pictures assigned.
    void RemoveSafely();

    void AddLoadStarted(std::function<void()> h) { LoadStarted.Add(std::move(h)); }
    void AddLoadFinished(std::function<void()> h) { LoadFinished.Add(std::move(h)); }
    void AddUnloadStarted(std::function<void()> h) { UnloadStarted.Add(std::move(h)); }
    void AddUnloadFinished(std::function<void()> h) { UnloadFinished.Add(std::move(h)); }

  protected:
    virtual void OnLoadStarted();
    virtual void OnLoadFinished();
    virtual void OnUnloadStarted();
    virtual void OnUnloadFinished();
    /// Clears and fills ComponentsWithoutReflection: the engine's sprite renderer ("SpriteRenderer")
    /// and the canvas image ("Image").
    virtual void InitComponentsWithoutReflection();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void LoadMaterials();
    void LoadImages();
    void ResetMaterials();
    void ResetImages();
};

}  // namespace ss
