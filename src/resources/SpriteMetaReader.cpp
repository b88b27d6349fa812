/*
 * Plugs the meta parser into the engine's sprite sheets, turning its records into slices with rows
 * counted from the top.
 */
#include "resources/SpriteMetaReader.h"

#include "platform/assets/SpriteSheet.h"
#include "platform/core/Log.h"
#include "resources/YAMLParser.h"

namespace ss {

void SpriteMetaReader::Install() {
    if (SpriteSheet::HasReader()) return;
    SpriteSheet::SetReader([](std::string_view text, int pictureHeight) {
        SpriteMeta meta;
        meta.wrapMode = YAMLParser::ParseWrapMode(text);
        // Checked first because ParseSpriteSize logs an error when the line is missing; an
        // unusable value falls back to 100.
        if (text.find("spritePixelsToUnits: ") != std::string_view::npos)
            meta.pixelsPerUnit = YAMLParser::ParseSpriteSize(text).value_or(100.0f);
        if (auto records = YAMLParser::ParseSpritesRect(text)) {
            std::vector<SpriteSlice> slices;
            slices.reserve(records->size());
            for (const SpriteInfo& r : *records) {
                // With a picture height of 256, y 200 and sprite height 40, top is 256 - 200 - 40
                // = 16.
                const float top = TopRowOf(r.Rect, static_cast<float>(pictureHeight));
                slices.push_back({r.Name, Rect{r.Rect.x, top, r.Rect.width, r.Rect.height}, r.Size});
            }
            meta.sprites = std::move(slices);
        }
        return meta;
    });
}

}  // namespace ss
