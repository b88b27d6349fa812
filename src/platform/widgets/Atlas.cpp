/*
 * Cuts named sprites from one texture and keeps one atlas per resource path. `Load` returns the
 * cached atlas while its handle is live; otherwise it loads the texture and passes each sprite
 * found for the path through `AddSprite`. Only handles are held here, so a lookup can give nullptr
 * after an asset is destroyed.
 */
#include "platform/widgets/Atlas.h"

#include <map>
#include <set>
#include <utility>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"

namespace ss {

Sprite* Atlas::AddSprite(const std::string& name, Rect rect, Sprite::Border border) {
    Texture* tex = texture.Get();
    if (!tex) {
        Log::Error("Atlas '" + Name() + "': no texture for sprite '" + name + "'");
        return nullptr;
    }
    // Replacing destroys the old sprite, so pointers to it from earlier calls must not be used
    // afterwards.
    if (auto it = sprites.find(name); it != sprites.end() && it->second) AssetStore::Destroy(*it->second);
    Sprite& s = AssetStore::Create<Sprite>(*tex, rect);
    s.SetName(name);
    s.SetBorders(border);
    sprites[name] = Handle<Sprite>(s);
    return &s;
}

Sprite* Atlas::GetSprite(std::string_view name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second.Get();
}

Atlas* Atlas::Load(std::string_view path) {
    static std::map<std::string, Handle<Atlas>, std::less<>> loaded;
    // Pictures that could not be loaded, said once per resources folder (every sprite of a page asks).
    static std::set<std::pair<std::string, std::string>, std::less<>> missing;
    // A dead handle falls through to a fresh load, which overwrites the entry.
    if (auto it = loaded.find(path); it != loaded.end() && it->second) return it->second.Get();
    Texture* texture = Resources::Load<Texture>(path);
    if (!texture) {
        // `second` is true only for a new pair, so repeats stay quiet, though the load is tried
        // again on each call.
        if (missing.emplace(Resources::Folder().string(), std::string(path)).second)
            Log::Error("Atlas: cannot load the picture '" + std::string(path) + "'");
        return nullptr;
    }
    Atlas& atlas = AssetStore::Create<Atlas>(*texture);
    atlas.SetName(Resources::FileNameWithoutExtension(path));
    for (const Sprite* s : Resources::LoadSprites(path))
        if (s) atlas.AddSprite(s->Name(), s->PixelRect(), s->Borders());
    loaded[std::string(path)] = Handle<Atlas>(atlas);
    return &atlas;
}

// Names come in the map's sorted order; entries whose sprite is gone are skipped.
std::vector<std::string> Atlas::SpriteNames() const {
    std::vector<std::string> out;
    for (const auto& [name, h] : sprites)
        if (h) out.push_back(name);
    return out;
}

}  // namespace ss
