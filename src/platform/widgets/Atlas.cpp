#include "platform/widgets/Atlas.h"

#include "platform/core/Log.h"

namespace ss {

Sprite* Atlas::AddSprite(const std::string& name, Rect rect, Sprite::Border border) {
    Texture* tex = texture.Get();
    if (!tex) {
        Log::Error("Atlas '" + Name() + "': no texture for sprite '" + name + "'");
        return nullptr;
    }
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

std::vector<std::string> Atlas::SpriteNames() const {
    std::vector<std::string> out;
    for (const auto& [name, h] : sprites)
        if (h) out.push_back(name);
    return out;
}

}  // namespace ss
