/*
 * Fetches the Kit atlas and gives its stretchable sprites nine-slice borders, equal on all four
 * sides, from one table of names and pixel sizes.
 */
#include "ui/KitArt.h"

#include "platform/assets/Sprite.h"
#include "platform/widgets/Atlas.h"
#include "resources/SpriteMetaReader.h"

namespace ss {
namespace {

struct Slice {
    const char* sprite;
    int border;
};

// Corner radii (plus rim) of the stretchable pieces, in pixels.
constexpr Slice kSlices[] = {
    {"row", 28},
    {"RadiobuttonTopBackground", 28},
    {"RadiobuttonBotomBackground", 28},
    {"RadiobuttonMiddleBackground", 12},
    {"slider_track", 12},
    {"slider_fill", 12},
    {"segment_unmarked", 8},
    {"segment_marked", 8},
};

}  // namespace

Atlas* KitArt::KitAtlas() {
    // Must come before the load, so that the reader is in place when the atlas is asked for.
    SpriteMetaReader::Install();
    Atlas* atlas = Atlas::Load("Atlases/Kit");
    if (!atlas) return nullptr;
    // A name the atlas lacks is skipped, and a repeated call sets the same borders again.
    for (const Slice& s : kSlices)
        if (Sprite* sprite = atlas->GetSprite(s.sprite))
            sprite->SetBorders({static_cast<float>(s.border), static_cast<float>(s.border),
                                static_cast<float>(s.border), static_cast<float>(s.border)});
    return atlas;
}

}  // namespace ss
