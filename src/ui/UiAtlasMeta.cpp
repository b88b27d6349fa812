/*
 * Turns the parsed sprite rectangles into entries in the parser's order; text that yields no parse
 * result gives an empty list.
 */
#include "ui/UiAtlasMeta.h"

#include "resources/SpriteInfo.h"
#include "resources/YAMLParser.h"

namespace ss {

std::vector<UiAtlasMeta::Entry> UiAtlasMeta::Read(std::string_view metaText, float pictureHeight) {
    std::vector<Entry> out;
    const auto sprites = YAMLParser::ParseSpritesRect(metaText);
    if (!sprites) return out;
    for (const SpriteInfo& s : *sprites)
        out.push_back({s.Name, s.Rect.x, TopRowOf(s.Rect, pictureHeight), s.Rect.width, s.Rect.height});
    return out;
}

}  // namespace ss
