#include "platform/render/FontCache.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/Log.h"

namespace ss {
namespace {

constexpr std::size_t kMeasuredLines = 4096;  // measurements kept before the cache starts over

struct State {
    std::string folder = STARSUMS_BUILD_RESOURCES;
    // One font object per file, at the size it was last asked for. Sizes share the file's shaping data
    // (its substitution and positioning tables are checked once, not once per size).
    struct Open {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    std::map<std::string, Open, std::less<>> fonts;
    std::set<std::string> reportedMissing;
    // Labels measure the same lines every frame; shaping them again each time is most of an idle frame.
    std::map<std::tuple<std::string, int, std::string>, Vec2, std::less<>> measured;
    // Fonts still open at exit are closed with the library, so nothing is left behind.
    ~State() {
        for (auto& [key, open] : fonts) TTF_CloseFont(open.font);
        if (TTF_WasInit()) TTF_Quit();
    }
};

State& S() {
    static State state;
    return state;
}

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("FontCache: cannot start the font library: ") + TTF_GetError());
        return false;
    }
    return true;
}

/// Where a font path may be found, without its extension: the resources folder first, then, for
/// "Fonts/NAME", the system's font folder (an installed package takes the fonts from the system).
std::vector<std::string> Candidates(const std::string& folder, std::string_view path) {
    std::vector<std::string> out{folder + "/" + std::string(path)};
    constexpr std::string_view kFonts = "Fonts/";
    if (path.substr(0, kFonts.size()) == kFonts && path.find('/', kFonts.size()) == std::string_view::npos)
        out.push_back(std::string(STARSUMS_SYSTEM_FONT_DIR) + "/" + std::string(path.substr(kFonts.size())));
    return out;
}

}  // namespace

void FontCache::SetResourcesFolder(std::string folder) {
    Clear();
    S().folder = std::move(folder);
}

const std::string& FontCache::ResourcesFolder() {
    return S().folder;
}

TTF_Font* FontCache::Get(std::string_view path, int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    State& s = S();
    if (auto it = s.fonts.find(path); it != s.fonts.end()) {
        State::Open& open = it->second;
        if (open.size != pixelSize) {
            if (TTF_SetFontSize(open.font, pixelSize) != 0) {
                Log::Error("FontCache: cannot set font '" + std::string(path) + "' to size " +
                           std::to_string(pixelSize) + ": " + TTF_GetError());
                return nullptr;
            }
            open.size = pixelSize;
        }
        return open.font;
    }
    if (path.find("..") != std::string_view::npos || (!path.empty() && path.front() == '/')) {
        Log::Error("FontCache: refused font path '" + std::string(path) + "'");
        return nullptr;
    }
    if (!EnsureTtf()) return nullptr;
    TTF_Font* font = nullptr;
    for (const std::string& base : Candidates(s.folder, path)) {
        for (const char* ext : {".ttf", ".otf"}) {
            const std::string file = base + ext;
            if (std::filesystem::exists(file)) font = TTF_OpenFont(file.c_str(), pixelSize);
            if (font) break;
        }
        if (font) break;
    }
    if (!font && s.reportedMissing.insert(std::string(path)).second)
        Log::Error("FontCache: cannot open font '" + std::string(path) + "' in " + s.folder);
    // Drawn without hinting: at the game's sizes the letters look the same (small signs such as "="
    // keep their gap, which hinting closed), and measuring a text no longer runs the font's hinting
    // program for every glyph, which was most of building the first screen.
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    if (font) s.fonts[std::string(path)] = {font, pixelSize};
    return font;
}

Vec2 FontCache::Measure(std::string_view path, int pixelSize, std::string_view text) {
    State& s = S();
    auto key = std::make_tuple(std::string(path), pixelSize, std::string(text));
    if (auto it = s.measured.find(key); it != s.measured.end()) return it->second;
    TTF_Font* font = Get(path, pixelSize);
    if (!font) return {0.55f * pixelSize * static_cast<float>(text.size()), 1.2f * pixelSize};
    int w = 0, h = 0;
    Vec2 size;
    if (TTF_SizeUTF8(font, std::get<2>(key).c_str(), &w, &h) != 0)
        size = {0, static_cast<float>(TTF_FontHeight(font))};
    else
        size = {static_cast<float>(w), static_cast<float>(h)};
    if (s.measured.size() >= kMeasuredLines) s.measured.clear();
    s.measured.emplace(std::move(key), size);
    return size;
}

float FontCache::LineHeight(std::string_view path, int pixelSize) {
    TTF_Font* font = Get(path, pixelSize);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * pixelSize;
}

void FontCache::Clear() {
    for (auto& [key, open] : S().fonts) TTF_CloseFont(open.font);
    S().fonts.clear();
    S().reportedMissing.clear();
    S().measured.clear();
}

}  // namespace ss
