#pragma once
// Small fixture files written under the build's test folder: pictures, sounds, texts. One .cpp per test
// program defines STB_IMAGE_WRITE_IMPLEMENTATION before including this header.

#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace ss::testing {

inline std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// A w x h picture of one colour, encoded as PNG (or JPEG).
inline std::vector<std::uint8_t> Picture(int w, int h, std::uint32_t rgba = 0xff0000ff, bool jpeg = false) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = rgba >> 24;
        pixels[i + 1] = (rgba >> 16) & 0xff;
        pixels[i + 2] = (rgba >> 8) & 0xff;
        pixels[i + 3] = rgba & 0xff;
    }
    std::vector<std::uint8_t> out;
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
        v->insert(v->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    if (jpeg) {
        stbi_write_jpg_to_func(sink, &out, w, h, 4, pixels.data(), 90);
    } else {
        stbi_write_png_to_func(sink, &out, w, h, 4, pixels.data(), w * 4);
    }
    return out;
}

/// A mono 16-bit WAV of `frames` silent frames.
inline std::vector<std::uint8_t> Wav(int frames, int rate = 16000) {
    // Sized once and written in place: the 44-byte header, then the silent samples.
    const std::uint32_t data = static_cast<std::uint32_t>(frames) * 2;
    std::vector<std::uint8_t> out(44 + std::size_t{data}, 0);
    std::size_t at = 0;
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(t[i]);
    };
    tag("RIFF"), put(36 + data, 4), tag("WAVE"), tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(rate, 4),
        put(rate * 2, 4), put(2, 2), put(16, 2), tag("data"), put(data, 4);
    return out;
}

/// A fresh, empty folder under the build's test folder, removed again at the end.
class TempFolder {
  public:
    /// Unique per process, so test programs running side by side never share one.
    explicit TempFolder(const std::string& name)
        : root(std::filesystem::path(STARSUMS_TEST_TMP) / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    const std::filesystem::path& Path() const { return root; }
    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Write(const std::string& relative, std::string_view text) const { Write(relative, Bytes(text)); }

  private:
    std::filesystem::path root;
};

/// A meta text with one sprite list record per (name, x, y from the bottom, width, height).
struct MetaSprite {
    std::string name;
    int x, y, w, h;
};
inline std::string Meta(const std::vector<MetaSprite>& sprites, int wrapMode = 1) {
    std::string text = "atlas:\n  textureSettings:\n    wrapMode: " + std::to_string(wrapMode) +
                       "\n  spritePixelsToUnits: 100\n  sprites:\n";
    for (const auto& s : sprites)
        text += "  - name: " + s.name +
                "\n    spritePixelsToUnits: 50\n    rect:\n      x: " + std::to_string(s.x) +
                "\n      y: " + std::to_string(s.y) + "\n      width: " + std::to_string(s.w) +
                "\n      height: " + std::to_string(s.h) + "\n";
    return text;
}

}  // namespace ss::testing
