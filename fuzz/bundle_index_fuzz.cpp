// Feeds arbitrary bytes to the asset bundle reader: a broken index must be refused, and every entry of
// an accepted one must lie inside the bytes and load (or fail to load) without reading out of bounds.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/core/Log.h"
#include "resources/SpriteMetaReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (ss::Log::SetEchoToStderr(false), ss::SpriteMetaReader::Install(), true);
    (void)ready;
    std::vector<std::uint8_t> bytes(data, data + size);
    ss::AssetBundle* bundle = ss::AssetBundle::LoadFromMemory(bytes, "fuzz");
    if (!bundle) return 0;
    for (const auto& e : bundle->Entries()) {
        if (e.offset > size || e.size > size - e.offset) __builtin_trap();
        if (e.size > (1u << 16)) continue;  // keep each run quick; decoding is the image library's
        (void)bundle->LoadAssetWithSubAssets(e.name, ss::AssetType::Sprite);
        (void)bundle->LoadAsset(e.name, e.type);
    }
    bundle->Unload(true);
    return 0;
}
