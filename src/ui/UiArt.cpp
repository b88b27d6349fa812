#include "ui/UiArt.h"

#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/Atlas.h"
#include "ui/UiAtlasMeta.h"

namespace ss {
namespace {

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

Texture* LoadPicture(const std::string& file) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(file, bytes)) {
        Log::Error("UiArt: cannot read '" + file + "'");
        return nullptr;
    }
    Texture& texture = AssetStore::Create<Texture>();
    if (!texture.LoadImage(bytes)) {
        Log::Error("UiArt: '" + file + "' is not a picture");
        AssetStore::Destroy(texture);
        return nullptr;
    }
    return &texture;
}

}  // namespace

Texture* UiArt::Picture(const std::string& path) {
    static std::map<std::string, Handle<Texture>> cache;
    if (Texture* known = cache[path].Get()) return known;
    Texture* texture = LoadPicture(FontCache::ResourcesFolder() + "/" + path + ".png");
    if (texture) texture->SetName(path);
    cache[path] = Handle<Texture>(texture);
    return texture;
}

Atlas* UiArt::UiAtlas() {
    static Handle<Atlas> atlas;
    if (Atlas* known = atlas.Get()) return known;
    const std::string base = FontCache::ResourcesFolder() + "/Atlases/Ui.png";
    std::vector<std::uint8_t> meta;
    if (!ReadFile(base + ".meta", meta)) {
        Log::Error("UiArt: cannot read '" + base + ".meta'");
        return nullptr;
    }
    Texture* texture = LoadPicture(base);
    if (!texture) return nullptr;
    const auto sprites = UiAtlasMeta::Read(std::string_view(reinterpret_cast<const char*>(meta.data()), meta.size()),
                                           static_cast<float>(texture->Height()));
    Atlas& made = AssetStore::Create<Atlas>(*texture);
    made.SetName("Ui");
    for (const UiAtlasMeta::Entry& s : sprites) {
        Sprite::Border border;
        if (s.name == "dialog") border = {48, 48, 48, 48};
        made.AddSprite(s.name, Rect{s.x, s.top, s.width, s.height}, border);
    }
    atlas = Handle<Atlas>(made);
    return &made;
}

}  // namespace ss
