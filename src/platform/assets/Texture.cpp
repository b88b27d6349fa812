#include "platform/assets/Texture.h"

#include <cstring>

#include "platform/assets/ImageDecoder.h"
#include "platform/core/Engine.h"

namespace ss {

Texture::Texture(int w, int h) {
    Resize(w, h);
}

void Texture::Resize(int w, int h) {
    width = w < 0 ? 0 : w;
    height = h < 0 ? 0 : h;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    ++version;
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes, std::string_view fileName, std::string* error) {
    std::string reason;
    bool known = true;
    const std::optional<ImageFormat> format = ImageDecoder::FormatOfName(fileName, &known);
    std::optional<DecodedImage> image;
    if (!known)
        reason = "'" + std::string(fileName) + "' names no picture format that can be decoded";
    else
        image = ImageDecoder::Decode(bytes, format, reason);
    if (!image) {
        if (error) *error = std::move(reason);
        return false;
    }
    Adopt(std::move(*image));
    return true;
}

void Texture::Adopt(DecodedImage image) {
    width = image.width;
    height = image.height;
    pixels = std::move(image.rgba);
    ++version;
    Engine::MarkSceneChanged();
}

std::vector<std::uint8_t>& Texture::MutablePixels() {
    ++version;
    return pixels;
}

std::uint32_t Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    return (std::uint32_t{pixels[i]} << 24) | (std::uint32_t{pixels[i + 1]} << 16) |
           (std::uint32_t{pixels[i + 2]} << 8) | pixels[i + 3];
}

}  // namespace ss
