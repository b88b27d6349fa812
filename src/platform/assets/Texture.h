#pragma once
// A picture in memory: RGBA8 pixels, row 0 at the top.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/ImageDecoder.h"

namespace ss {

enum class TextureWrapMode { Repeat = 0, Clamp = 1 };
enum class FilterMode { Point = 0, Bilinear = 1 };

class Texture : public Asset {
  public:
    Texture() = default;
    Texture(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    TextureWrapMode WrapMode() const { return wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode = mode; }
    FilterMode Filter() const { return filter; }
    void SetFilter(FilterMode mode) { filter = mode; }

    /// Decodes a PNG, JPEG, BMP, TGA or PSD picture (see ImageDecoder for the limits); the texture takes the
    /// image's size. `fileName` (or just its extension) fixes the format the bytes must hold; without an
    /// extension the bytes' signature decides. False (pixels kept, the reason in `error`) when the bytes
    /// are not such a picture.
    bool LoadImage(std::span<const std::uint8_t> bytes, std::string_view fileName = {},
                   std::string* error = nullptr);
    /// Takes pixels decoded elsewhere (a prefetch on a worker thread), as LoadImage would have set them.
    void Adopt(DecodedImage image);
    void Resize(int width, int height);
    /// The pixels; after ReleasePixels they are decoded again from the source file first.
    const std::vector<std::uint8_t>& Pixels() const;
    /// Ends the texture's tie to its source file: its pixels are its own from then on.
    std::vector<std::uint8_t>& MutablePixels();

    // --- pixels kept by a renderer ---
    /// The picture file the pixels were decoded from, unchanged since; lets ReleasePixels drop them.
    void SetSourceFile(std::filesystem::path file);
    /// Frees the pixels in memory when they can be decoded again from the source file (a renderer that
    /// has its own copy calls it); size, version and every pixel read stay the same. False when the
    /// texture has no source file.
    bool ReleasePixels() const;
    /// False after ReleasePixels until the pixels are read again.
    bool PixelsInMemory() const { return !released; }
    /// RGBA at (x, y), y counted from the top.
    std::uint32_t PixelAt(int x, int y) const;
    /// Changes whenever the pixels change (renderers re-upload then).
    std::uint64_t Version() const { return version; }

  private:
    int width = 0;
    int height = 0;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filter = FilterMode::Bilinear;
    // Mutable: dropping and decoding again the pixels of a released texture changes none of them.
    mutable std::vector<std::uint8_t> pixels;
    mutable bool released = false;
    std::filesystem::path sourceFile;  // empty: the pixels exist only in memory
    std::uint64_t version = 1;
};

}  // namespace ss
