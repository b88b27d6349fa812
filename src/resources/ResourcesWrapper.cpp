/*
 * Loads textures either as built-in resources or by decoding raw bytes, and releases each in the
 * way that fits its origin. The list behind TexturesFromBytes holds the decoded ones: LoadBytes
 * adds to it, and UnloadAsset looks there to choose between destroying the texture and releasing a
 * claim. The load type and the list are static, so they are shared by the whole process.
 */
#include "resources/ResourcesWrapper.h"

#include <algorithm>

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "shell/EntryPointBase.h"

namespace ss {
namespace {

ResourcesLoadType& CurrentType() {
    static ResourcesLoadType type = ResourcesLoadType::Default;
    return type;
}

}  // namespace

std::vector<Handle<Texture>>& ResourcesWrapper::TexturesFromBytes() {
    static std::vector<Handle<Texture>> list;
    return list;
}

void ResourcesWrapper::SetLoadType(ResourcesLoadType type) {
    CurrentType() = type;
}
// A value given to SetLoadType has no effect while an entry exists, and applies again once it is
// gone.
ResourcesLoadType ResourcesWrapper::LoadType() {
    if (EntryPointBase* entry = EntryPointBase::Current.Get()) return entry->LoadType;
    return CurrentType();
}

std::size_t ResourcesWrapper::TexturesFromBytesCount() {
    auto& list = TexturesFromBytes();
    // Handles whose texture has gone are dropped first, so only live textures are counted.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& h) { return !h; }), list.end());
    return list.size();
}

Texture* ResourcesWrapper::Load(std::string_view path, TextureFormat format, FilterMode filterMode) {
    if (LoadType() == ResourcesLoadType::Bytes) return LoadBytes(path, format, filterMode);
    return Resources::Load<Texture>(path);
}

Texture* ResourcesWrapper::LoadBytes(std::string_view path, TextureFormat, FilterMode filterMode) {
    TextAsset* text = Resources::Load<TextAsset>(path);
    if (!text) text = Resources::Load<TextAsset>(std::string(path) + ".png");
    if (!text) return nullptr;
    Texture& texture = AssetStore::Create<Texture>(2, 2);
    texture.SetFilter(filterMode);
    std::string reason;
    const bool decoded = texture.LoadImage(text->Bytes(), text->Name(), &reason);
    Resources::UnloadAsset(*text);  // the bytes are not needed once decoded
    if (!decoded) {
        Log::Error("ResourcesWrapper: the picture '" + std::string(path) + "' cannot be used: " + reason);
        // Destroyed before it reaches the list, which therefore receives only textures that
        // decoded.
        AssetStore::Destroy(texture);
        return nullptr;
    }
    texture.SetName(Resources::FileNameWithoutExtension(path));
    TexturesFromBytes().emplace_back(&texture);
    return &texture;
}

void ResourcesWrapper::UnloadAsset(Asset* asset) {
    if (!asset) return;
    auto& list = TexturesFromBytes();
    // The asset is not null here, so an empty handle cannot match.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h.Get() == asset; });
    if (it != list.end()) {
        list.erase(it);
        AssetStore::Destroy(*asset);
        return;
    }
    // A built-in picture is shared with whoever else loaded it.
    Resources::ReleaseAsset(*asset);
}

}  // namespace ss
