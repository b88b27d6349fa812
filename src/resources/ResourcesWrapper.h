#pragma once
// Loads a texture as a built-in resource or from raw image bytes, following the application's load
// type, and releases it again.

#include <string_view>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/assets/TextureFormat.h"
#include "shell/ResourcesLoadType.h"

namespace ss {

class ResourcesWrapper {
  public:
    /// The load type followed: the entry's LoadType while an entry exists, otherwise the one set here.
    static void SetLoadType(ResourcesLoadType type);
    static ResourcesLoadType LoadType();

    /// From bytes when the load type is Bytes, otherwise the built-in texture (format and filter unused).
    static Texture* Load(std::string_view path, TextureFormat format, FilterMode filterMode);
    /// Decodes the raw-byte resource at `path`, or at `path` + ".png"; nothing when neither exists or the
    /// bytes are no picture. The texture is kept until UnloadAsset.
    static Texture* LoadBytes(std::string_view path, TextureFormat format, FilterMode filterMode);
    /// Destroys a texture made from bytes (it has no other holder); gives up this claim on anything else
    /// (Resources::ReleaseAsset).
    static void UnloadAsset(Asset* asset);

    static std::size_t TexturesFromBytesCount();

  private:
    static std::vector<Handle<Texture>>& TexturesFromBytes();
};

}  // namespace ss
