#pragma once
// Cutting the sprites of a picture out of it by its meta text. The meta format is read by the resource
// subsystem, which installs its reader here; without a reader a picture gives one whole sprite.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"

namespace ss {

/// One sprite of a sheet: `rect` in pixels with y counted from the TOP of the picture.
struct SpriteSlice {
    std::string name;
    Rect rect;
    float pixelsPerUnit = 100;
};

/// What a meta text says about its picture.
struct SpriteMeta {
    /// The sprite list; nothing when the meta has none (the picture is one sprite then).
    std::optional<std::vector<SpriteSlice>> sprites;
    /// Pixels per unit of the picture as a whole.
    float pixelsPerUnit = 100;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
};

class SpriteSheet {
  public:
    /// Reads a meta text for a picture `pictureHeight` pixels high.
    using Reader = std::function<SpriteMeta(std::string_view metaText, int pictureHeight)>;

    static void SetReader(Reader reader);
    static bool HasReader();
    /// What `metaText` says; a meta without a reader says nothing beyond the defaults.
    static SpriteMeta Read(std::string_view metaText, int pictureHeight);

    /// New sprites (owned by the asset store) cut from `texture` as `meta` says: its list, or one sprite
    /// over the whole picture named `wholeName` when it has none. Slices are clipped to the picture; a
    /// slice that lies wholly outside it is skipped with a warning.
    static std::vector<Sprite*> Cut(Texture& texture, const SpriteMeta& meta, const std::string& wholeName);
};

}  // namespace ss
