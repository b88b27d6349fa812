// atlas_pack: packs PNG pictures into one atlas picture and writes its sprite meta file beside it.
//
//   atlas_pack --out <atlas.png> [--padding 2] [--max 2048] [--ppu 100] [--wrap 1] [--compact]
//   <sprite.png>...
//
// Each sprite is named after its file name without extension. The atlas is the smallest power-of-two
// rectangle (up to --max on each side) that holds every sprite with `padding` pixels between sprites and
// around the edge; with --compact its height is then cut down to the rows in use. The meta file
// (<atlas.png>.meta) lists every sprite's rectangle in pixels, x from the left edge and y from the BOTTOM
// edge of the atlas to the bottom of the sprite, in the subset that the game's sprite meta parser reads. Both
// files are written to a temporary name and renamed, so a failed run never leaves a half-written atlas.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace ss {

namespace {

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    int left = 0;  // placement in the atlas, from the top-left corner
    int top = 0;
};

struct Options {
    std::filesystem::path out;
    int padding = 2;
    int maxSide = 2048;
    std::string ppu = "100";
    int wrap = 1;
    bool compact = false;
    std::vector<std::filesystem::path> inputs;
};

bool ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (arg == "--padding" && hasValue) {
            options.padding = std::atoi(argv[++i]);
        } else if (arg == "--max" && hasValue) {
            options.maxSide = std::atoi(argv[++i]);
        } else if (arg == "--ppu" && hasValue) {
            options.ppu = argv[++i];
        } else if (arg == "--wrap" && hasValue) {
            options.wrap = std::atoi(argv[++i]);
        } else if (arg == "--compact") {
            options.compact = true;
        } else if (arg.rfind("--", 0) == 0) {
            std::fprintf(stderr, "atlas_pack: unknown option %s\n", arg.c_str());
            return false;
        } else {
            options.inputs.emplace_back(arg);
        }
    }
    if (options.out.empty() || options.inputs.empty() || options.padding < 1 || options.maxSide < 1) {
        std::fprintf(stderr,
                     "usage: atlas_pack --out <atlas.png> [--padding 2] [--max 2048] [--ppu 100] "
                     "[--wrap 1] [--compact] <sprite.png>...\n");
        return false;
    }
    return true;
}

// Gives fully transparent pixels the colour of their visible neighbours, so that bilinear filtering at a
// sprite's outline blends towards its own colour instead of towards black.
void BleedColour(Picture& p, int passes) {
    auto at = [&](int x, int y) { return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]; };
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<unsigned char> next = p.rgba;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                if (at(x, y)[3] != 0) continue;
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height) continue;
                        const unsigned char* n = at(nx, ny);
                        if (n[3] == 0 && (n[0] | n[1] | n[2]) == 0) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += n[c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                unsigned char* out = &next[(static_cast<size_t>(y) * p.width + x) * 4];
                for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned char>(sum[c] / count);
            }
        }
        p.rgba = std::move(next);
    }
}

bool Load(const std::filesystem::path& path, Picture& picture) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    if (data == nullptr) {
        std::fprintf(stderr, "atlas_pack: cannot read %s: %s\n", path.c_str(), stbi_failure_reason());
        return false;
    }
    picture.rgba.assign(data, data + static_cast<size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
    picture.name = path.stem().string();
    return true;
}

// Tries to place every picture in a width x height atlas; on success fills in their positions.
bool TryPack(std::vector<Picture>& pictures, int width, int height, int padding) {
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width - padding, height - padding, nodes.data(),
                      static_cast<int>(nodes.size()));
    std::vector<stbrp_rect> rects(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = pictures[i].width + padding;
        rects[i].h = pictures[i].height + padding;
    }
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return false;
    for (const stbrp_rect& r : rects) {
        pictures[static_cast<size_t>(r.id)].left = r.x + padding;
        pictures[static_cast<size_t>(r.id)].top = r.y + padding;
    }
    return true;
}

bool ChooseSize(std::vector<Picture>& pictures, const Options& options, int& width, int& height) {
    std::vector<std::pair<int, int>> sizes;
    for (int w = 16; w <= options.maxSide; w *= 2) {
        for (int h = 16; h <= options.maxSide; h *= 2) {
            if (w >= h && w <= 2 * h) sizes.emplace_back(w, h);  // square, or twice as wide
        }
    }
    std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        return a.first * a.second != b.first * b.second ? a.first * a.second < b.first * b.second
                                                        : a.first < b.first;
    });
    for (auto [w, h] : sizes) {
        if (TryPack(pictures, w, h, options.padding)) {
            width = w;
            height = h;
            return true;
        }
    }
    return false;
}

// Copies the picture into the atlas and repeats its outermost pixels one pixel outwards, so that
// filtering at the very edge of an opaque sprite (the white backdrop) does not pick up its neighbour.
void Blit(const Picture& p, std::vector<unsigned char>& atlas, int atlasWidth, int atlasHeight) {
    for (int y = -1; y <= p.height; ++y) {
        for (int x = -1; x <= p.width; ++x) {
            int ax = p.left + x, ay = p.top + y;
            if (ax < 0 || ay < 0 || ax >= atlasWidth || ay >= atlasHeight) continue;
            int sx = std::clamp(x, 0, p.width - 1), sy = std::clamp(y, 0, p.height - 1);
            const unsigned char* src = &p.rgba[(static_cast<size_t>(sy) * p.width + sx) * 4];
            std::copy(src, src + 4, &atlas[(static_cast<size_t>(ay) * atlasWidth + ax) * 4]);
        }
    }
}

std::string MetaText(const std::vector<Picture>& pictures, const Options& options, int width, int height) {
    std::string text;
    text += "# Sprite atlas " + options.out.filename().string() + ", " + std::to_string(width) + " by " +
            std::to_string(height) + " pixels, written by atlas_pack.\n";
    text += "# Rectangles in pixels; x counts from the left edge, y from the bottom edge of the picture.\n";
    text += "atlas:\n";
    text += "  textureSettings:\n";
    text += "    wrapMode: " + std::to_string(options.wrap) + "\n";
    text += "  spritePixelsToUnits: " + options.ppu + "\n";
    text += "  sprites:\n";
    for (const Picture& p : pictures) {
        text += "  - name: " + p.name + "\n";
        text += "    spritePixelsToUnits: " + options.ppu + "\n";
        text += "    rect:\n";
        text += "      x: " + std::to_string(p.left) + "\n";
        text += "      y: " + std::to_string(height - p.top - p.height) + "\n";
        text += "      width: " + std::to_string(p.width) + "\n";
        text += "      height: " + std::to_string(p.height) + "\n";
    }
    return text;
}

bool WriteFiles(const Options& options, const std::vector<unsigned char>& atlas, int width, int height,
                const std::string& meta) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(options.out.parent_path(), error);
    fs::path png = options.out, pngTmp = png.string() + ".tmp";
    fs::path metaPath = png.string() + ".meta", metaTmp = metaPath.string() + ".tmp";
    if (!stbi_write_png(pngTmp.c_str(), width, height, 4, atlas.data(), width * 4)) {
        std::fprintf(stderr, "atlas_pack: cannot write %s\n", pngTmp.c_str());
        return false;
    }
    {
        std::ofstream out(metaTmp, std::ios::binary);
        out << meta;
        if (!out.flush()) {
            std::fprintf(stderr, "atlas_pack: cannot write %s\n", metaTmp.c_str());
            return false;
        }
    }
    fs::rename(pngTmp, png, error);
    if (!error) fs::rename(metaTmp, metaPath, error);
    if (error) {
        std::fprintf(stderr, "atlas_pack: cannot rename into %s: %s\n", png.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

int Run(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) return 2;
    std::vector<Picture> pictures(options.inputs.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (!Load(options.inputs[i], pictures[i])) return 1;
        BleedColour(pictures[i], 2);
    }
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.name < b.name; });
    for (size_t i = 1; i < pictures.size(); ++i) {
        if (pictures[i].name == pictures[i - 1].name) {
            std::fprintf(stderr, "atlas_pack: two sprites named %s\n", pictures[i].name.c_str());
            return 1;
        }
    }
    int width = 0, height = 0;
    if (!ChooseSize(pictures, options, width, height)) {
        std::fprintf(stderr, "atlas_pack: the sprites do not fit in %d x %d\n", options.maxSide,
                     options.maxSide);
        return 1;
    }
    if (options.compact) {
        int used = 0;
        for (const Picture& p : pictures) used = std::max(used, p.top + p.height);
        height = std::min(height, used + options.padding);
    }
    std::vector<unsigned char> atlas(static_cast<size_t>(width) * height * 4, 0);
    for (const Picture& p : pictures) Blit(p, atlas, width, height);
    if (!WriteFiles(options, atlas, width, height, MetaText(pictures, options, width, height))) return 1;
    std::printf("atlas_pack: %s %dx%d, %zu sprites\n", options.out.filename().c_str(), width, height,
                pictures.size());
    return 0;
}

}  // namespace

}  // namespace ss

int main(int argc, char** argv) {
    return ss::Run(argc, argv);
}
