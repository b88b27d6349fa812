/*
 * Turns a picture and its meta text into sprites. Read hands the text to one process-wide reader,
 * so SetReader has to run first for the text to count. Cut then creates the sprites in the asset
 * store from any SpriteMeta, including the default one.
 */
#include "platform/assets/SpriteSheet.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace ss {
namespace {

SpriteSheet::Reader& CurrentReader() {
    static SpriteSheet::Reader reader;
    return reader;
}

}  // namespace

void SpriteSheet::SetReader(Reader reader) {
    CurrentReader() = std::move(reader);
}

bool SpriteSheet::HasReader() {
    return static_cast<bool>(CurrentReader());
}

SpriteMeta SpriteSheet::Read(std::string_view metaText, int pictureHeight) {
    if (!CurrentReader()) return {};
    return CurrentReader()(metaText, pictureHeight);
}

std::vector<Sprite*> SpriteSheet::Cut(Texture& texture, const SpriteMeta& meta,
                                      const std::string& wholeName) {
    std::vector<Sprite*> out;
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    // A missing list differs from an empty one, which yields no sprites at all.
    if (!meta.sprites) {
        Sprite& s =
            AssetStore::Create<Sprite>(texture, Rect{0, 0, w, h}, Vec2{0.5f, 0.5f}, meta.pixelsPerUnit);
        s.SetName(wholeName);
        out.push_back(&s);
        return out;
    }
    for (const SpriteSlice& slice : *meta.sprites) {
        // Edges are clamped rather than the size: x = -10 with width 30 keeps 0 to 20.
        const float x0 = std::clamp(slice.rect.x, 0.0f, w);
        const float y0 = std::clamp(slice.rect.y, 0.0f, h);
        const float x1 = std::clamp(slice.rect.x + slice.rect.width, 0.0f, w);
        const float y1 = std::clamp(slice.rect.y + slice.rect.height, 0.0f, h);
        // A skipped slice shortens the result, so its indices need not match the list's.
        if (x1 <= x0 || y1 <= y0) {
            Log::Warning("SpriteSheet: sprite '" + slice.name + "' lies outside its picture '" +
                         texture.Name() + "'");
            continue;
        }
        // Slices default to 100, so only an explicit zero or negative value takes the picture's.
        const float ppu = slice.pixelsPerUnit > 0 ? slice.pixelsPerUnit : meta.pixelsPerUnit;
        Sprite& s =
            AssetStore::Create<Sprite>(texture, Rect{x0, y0, x1 - x0, y1 - y0}, Vec2{0.5f, 0.5f}, ppu);
        s.SetName(slice.name);
        out.push_back(&s);
    }
    return out;
}

}  // namespace ss
