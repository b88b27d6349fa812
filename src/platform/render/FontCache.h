#pragma once
// TrueType fonts by resource path, opened once each and set to the pixel size asked for; measures text
// without any window.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace ss {

class FontCache {
  public:
    /// The folder fonts are looked up in: "<resources>/<path>.ttf" (or ".otf").
    static void SetResourcesFolder(std::string folder);
    static const std::string& ResourcesFolder();
    /// The font at `path` (e.g. "Fonts/Andika-Regular") in `pixelSize`, or nullptr (logged once). One font
    /// object serves every size of its file: it keeps this size until the next Get of the same path, so
    /// use it before asking again.
    static TTF_Font* Get(std::string_view path, int pixelSize);
    /// Width and height in pixels of one line of UTF-8 text. Without the font, an estimate from the size.
    static Vec2 Measure(std::string_view path, int pixelSize, std::string_view text);
    static float LineHeight(std::string_view path, int pixelSize);
    /// Closes every font (shutdown, tests).
    static void Clear();

    static constexpr std::string_view kDefaultFont = "Fonts/Andika-Regular";
};

}  // namespace ss
