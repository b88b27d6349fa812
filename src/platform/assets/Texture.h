#pragma once
// A picture in memory: RGBA8 pixels, row 0 at the top.

#include <cstdint>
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
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    std::vector<std::uint8_t>& MutablePixels();
    /// RGBA at (x, y), y counted from the top.
    std::uint32_t PixelAt(int x, int y) const;
    /// Changes whenever the pixels change (renderers re-upload then).
    std::uint64_t Version() const { return version; }

  private:
    int width = 0;
    int height = 0;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filter = FilterMode::Bilinear;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 1;
};

}  // namespace ss
