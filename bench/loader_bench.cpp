// The bytes loader on a 1024x1024 atlas of 64 sprites: the first Load with ExtractSprites (decode and
// cut), and a second ExtractSprites answered from the cache.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "resources/ResourcesLoaderBytes.h"

namespace {

namespace fs = std::filesystem;
// Writes a generated atlas with its meta to a temporary folder and times ResourcesLoaderBytes on
// it. MakeFolder draws the picture, encodes it in memory and stores both files, and Setup then
// makes that folder the resources folder. One benchmark unloads the texture every round to force a
// new decode; the other keeps it loaded so that the cache answers. 1024 / 128 gives 8 cells each
// way, hence the 64 sprites checked below.
constexpr int kSize = 1024;
// The meta text below spells out the width and height as 128, so a change here has to be made
// there too.
constexpr int kCell = 128;

// Parent folders are made first because ofstream does not create them. Binary mode keeps the PNG
// bytes unaltered, and the temporary stream closes the file at the end of the statement.
void Write(const fs::path& file, const void* data, std::size_t size) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

/// A resources folder holding Atlases/Big.png (a picture with gradients, so it compresses like art
/// rather than like a flat colour) and its meta with an 8 x 8 grid of sprites.
fs::path MakeFolder() {
    const fs::path folder = fs::temp_directory_path() / "starsums-bench-loader";
    // Both benchmarks use this same folder, so each Setup deletes and rewrites what an earlier one
    // left.
    fs::remove_all(folder);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            unsigned char* p = &pixels[(static_cast<std::size_t>(y) * kSize + x) * 4];
            // The cast keeps the low 8 bits, so the gradient starts again every 256 pixels: x =
            // 300 gives 44.
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = static_cast<unsigned char>((x * y) >> 6);
            // Neighbouring cells alternate in alpha: cell (0, 0) gets 200 and cell (1, 0) gets
            // 255.
            p[3] = ((x / kCell + y / kCell) % 2) ? 255 : 200;
        }
    std::vector<unsigned char> png;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            // ctx is the png vector passed below; appending works whether the encoder delivers its
            // output in one piece or several.
            auto* v = static_cast<std::vector<unsigned char>*>(ctx);
            v->insert(v->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
        },
        &png, kSize, kSize, 4, pixels.data(), kSize * 4);
    Write(folder / "Atlases/Big.png", png.data(), png.size());
    std::string meta =
        "atlas:\n  textureSettings:\n    wrapMode: 1\n  spritePixelsToUnits: 100\n  sprites:\n";
    // Sprites are listed row by row: cell_1_2 has x 256 and y 128.
    for (int row = 0; row < kSize / kCell; ++row)
        for (int col = 0; col < kSize / kCell; ++col)
            meta += "  - name: cell_" + std::to_string(row) + "_" + std::to_string(col) +
                    "\n    spritePixelsToUnits: 100\n    rect:\n      x: " + std::to_string(col * kCell) +
                    "\n      y: " + std::to_string(row * kCell) + "\n      width: 128\n      height: 128\n";
    Write(folder / "Atlases/Big.png.meta", meta.data(), meta.size());
    return folder;
}

struct Setup {
    Setup() {
        ss::Log::SetEchoToStderr(false);
        ss::Resources::SetFolder(MakeFolder());
    }
};

void BM_FirstLoadWithSprites(benchmark::State& state) {
    // Static, so the files are written once even though the library may call this function several
    // times to settle the number of iterations.
    static Setup setup;
    ss::ResourcesLoaderBytes loader;
    for (auto _ : state) {
        ss::Texture* texture = loader.Load<ss::Texture>("Atlases/Big");
        auto sprites = loader.ExtractSprites("Atlases/Big", texture);
        benchmark::DoNotOptimize(sprites.data());
        if (sprites.size() != 64) state.SkipWithError("expected 64 sprites");
        loader.Unload(texture);  // drops the cache entry so the next round decodes again
    }
}
BENCHMARK(BM_FirstLoadWithSprites)->Unit(benchmark::kMillisecond);

void BM_CachedExtractSprites(benchmark::State& state) {
    static Setup setup;
    ss::ResourcesLoaderBytes loader;
    // This load and the extraction after it fill the cache before timing starts. The texture stays
    // loaded until the loop is over, since unloading it would drop the cached sprites.
    ss::Texture* texture = loader.Load<ss::Texture>("Atlases/Big");
    (void)loader.ExtractSprites("Atlases/Big", texture);
    for (auto _ : state) {
        auto sprites = loader.ExtractSprites("Atlases/Big", texture);
        benchmark::DoNotOptimize(sprites.data());
    }
    loader.Unload(texture);
}
BENCHMARK(BM_CachedExtractSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
