/*
 * Makes an asset bundle in memory from a built-in picture, gives it to a loader and shows one
 * picture from each. Awake fills the loader's picture first and then runs HandOver. HandOver and
 * UnloadAll both finish in Show, which asks the loader for the bundle's state instead of keeping a
 * flag that could go stale.
 */
#include "gallery/BundleDemo.h"

#include <string>

#include "gallery/GalleryKit.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "resources/ResourcesLoaderFromAssetBundle.h"

namespace ss {

BundleDemo::BundleDemo() : loader(std::make_unique<ResourcesLoaderFromAssetBundle>()) {}
// Defined here because the header just forward-declares the loader's class, and unique_ptr needs
// the complete type to delete it.
BundleDemo::~BundleDemo() = default;

void BundleDemo::Awake() {
    loader->SetAppName("StarSums gallery");
    if (TextureWidget* w = fromLoader.Get()) w->SetTexture(loader->Load<Texture>("Textures/splash"));
    HandOver();
}

void BundleDemo::HandOver() {
    if (!bundle) {
        const std::string source = "Textures/background.png";
        std::optional<std::vector<std::uint8_t>> bytes = Resources::ReadBytes(source);
        if (!bytes) {
            Log::Error("BundleDemo: no built-in picture " + source + " to make the bundle of");
            return;
        }
        AssetBundleWriter writer;
        // The bytes are moved out, so each time the bundle is made the picture is read again.
        writer.Add(kBundlePicture, AssetType::Texture, std::move(*bytes));
        bundle = AssetBundle::LoadFromMemory(writer.Build(), kBundleName);
        // On failure the loader's list, the picture and the status line stay as they were.
        if (!bundle) return;
    }
    loader->SetAssetBundles({bundle});
    if (TextureWidget* w = fromBundle.Get()) w->SetTexture(bundle->LoadAsset<Texture>(kBundlePicture));
    Show();
}

void BundleDemo::UnloadAll() {
    loader->UnloadAllAssetBundles();
    Show();
}

void BundleDemo::Show() {
    const bool loaded = loader->IsAssetBundleLoaded(kBundleName);
    GalleryKit::Show(status, std::string("The ") + kBundleName + " bundle: " +
                                 (loaded ? "in the loader's list" : "unloaded, its picture with it"));
}

}  // namespace ss
