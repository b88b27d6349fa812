#pragma once
// Sprite rectangles of an atlas meta text, with rows counted from the top of the picture (what the
// atlas cuts by). Kept apart from the texture headers.

#include <string>
#include <string_view>
#include <vector>

namespace ss {

class UiAtlasMeta {
public:
    struct Entry {
        std::string name;
        float x = 0, top = 0, width = 0, height = 0;
    };
    static std::vector<Entry> Read(std::string_view metaText, float pictureHeight);
};

}  // namespace ss
