#pragma once
// Drives the gallery's asset-bundle page.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class AssetBundle;
class Label;
class ResourcesLoaderFromAssetBundle;
class TextureWidget;

/// A loader over asset bundles beside the two pictures it is about: one loaded through it, which comes
/// from the built-in resources, and one from the bundle it is handed, made here from a built-in picture.
/// Unloading every bundle takes that picture along; handing the bundle over again makes it anew.
class BundleDemo : public Component {
    SS_COMPONENT(BundleDemo)
    BundleDemo();
    ~BundleDemo() override;

    /// The bundle's name and its one picture's asset name.
    static constexpr const char* kBundleName = "gallery";
    static constexpr const char* kBundlePicture = "assets/resources/textures/background.png";

    Handle<TextureWidget> fromLoader;
    Handle<TextureWidget> fromBundle;
    Handle<Label> status;

    /// Makes the bundle unless it is alive, hands the loader a list of just it and shows its picture.
    void HandOver();
    /// Has the loader unload every bundle of its list with everything loaded from them.
    void UnloadAll();
    ResourcesLoaderFromAssetBundle& Loader() { return *loader; }

  protected:
    void Awake() override;

  private:
    void Show();

    std::unique_ptr<ResourcesLoaderFromAssetBundle> loader;
    Handle<AssetBundle> bundle;
};

}  // namespace ss
