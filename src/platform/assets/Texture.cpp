/*
 * Keeps a texture's RGBA8 pixels together with the optional picture file they came from, so the
 * memory can be given up and filled again on demand. LoadImage decodes and hands over to Adopt,
 * which replaces size and pixels in one go. After SetSourceFile, ReleasePixels may drop the
 * buffer, and the next read through Pixels or PixelAt decodes the file once more. A new size, new
 * contents or write access cuts the tie to the file and raises the version.
 */
#include "platform/assets/Texture.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/assets/ImageDecoder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ss {

Texture::Texture(int w, int h) {
    Resize(w, h);
}

void Texture::Resize(int w, int h) {
    width = w < 0 ? 0 : w;
    height = h < 0 ? 0 : h;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    released = false;
    sourceFile.clear();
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
    released = false;
    // The old file no longer matches these pixels, so SetSourceFile has to be called after this,
    // not before.
    sourceFile.clear();
    ++version;
    Engine::MarkSceneChanged();
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    if (!released) return pixels;
    // Cleared before the attempt, so a file that fails is read once and the zeroed pixels then
    // stand until the next release.
    released = false;
    std::ifstream in(sourceFile, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    std::string reason;
    std::optional<DecodedImage> image =
        ImageDecoder::Decode(bytes, ImageDecoder::FormatOfName(sourceFile.filename().string()), reason);
    if (image && image->width == width && image->height == height) {
        pixels = std::move(image->rgba);
        return pixels;
    }
    if (image) reason = "its size changed";
    Log::Error("Texture: the pixels of '" + sourceFile.string() + "' cannot be read again: " + reason);
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return pixels;
}

std::vector<std::uint8_t>& Texture::MutablePixels() {
    // Runs while the source file is still known: released pixels could not be brought back once it
    // is cleared.
    Pixels();
    sourceFile.clear();
    ++version;
    return pixels;
}

void Texture::SetSourceFile(std::filesystem::path file) {
    sourceFile = std::move(file);
}

bool Texture::ReleasePixels() const {
    if (sourceFile.empty()) return false;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    if (!released) std::vector<std::uint8_t>().swap(pixels);
    released = true;
    return true;
}

std::uint32_t Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::vector<std::uint8_t>& p = Pixels();
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    return (std::uint32_t{p[i]} << 24) | (std::uint32_t{p[i + 1]} << 16) | (std::uint32_t{p[i + 2]} << 8) |
           p[i + 3];
}

}  // namespace ss
