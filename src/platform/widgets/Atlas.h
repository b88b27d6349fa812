#pragma once
// A texture with named sprites cut from it. The atlas keeps handles; the sprites themselves are assets
// in the store, so a renderer or another widget can hold them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"

namespace ss {

class Atlas : public Asset {
  public:
    Atlas() = default;
    explicit Atlas(Texture& texture) : texture(texture) {}

    Texture* GetTexture() const { return texture.Get(); }
    void SetTexture(Texture& value) { texture = Handle<Texture>(value); }
    /// Adds (or replaces) a sprite; `rect` in texture pixels, y from the top. Nullptr without a texture.
    Sprite* AddSprite(const std::string& name, Rect rect, Sprite::Border border = {});
    /// The sprite of that name, or nullptr.
    Sprite* GetSprite(std::string_view name) const;
    std::vector<std::string> SpriteNames() const;

    /// The atlas of the picture at `path` in the resources folder with the sprites its meta file cuts
    /// (e.g. "Atlases/Game"), made once per path; nullptr (logged) when the picture cannot be loaded.
    static Atlas* Load(std::string_view path);

  private:
    Handle<Texture> texture;
    std::map<std::string, Handle<Sprite>, std::less<>> sprites;
};

}  // namespace ss
