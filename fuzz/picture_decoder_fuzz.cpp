// Feeds arbitrary bytes to the picture decoder. The first byte chooses the format the caller expects (as a
// file's extension would): none, PNG, JPEG, BMP, TGA or PSD; the rest is the file. Nothing may crash, read
// out of bounds or trip the undefined-behaviour checks, no picture beyond the size limit may be decoded,
// and an accepted picture must hold exactly its pixels. Run with -malloc_limit_mb (scripts/fuzz.sh sets
// it) so that an allocation beyond what a picture within the limit needs is a finding too.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/assets/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const std::optional<ss::ImageFormat> formats[] = {std::nullopt,          ss::ImageFormat::Png,
                                                             ss::ImageFormat::Jpeg, ss::ImageFormat::Bmp,
                                                             ss::ImageFormat::Tga,  ss::ImageFormat::Psd};
    const std::optional<ss::ImageFormat> expected = formats[data[0] % 6];
    std::string error;
    const auto image =
        ss::ImageDecoder::Decode(std::span<const std::uint8_t>(data + 1, size - 1), expected, error);
    if (!image) {
        if (error.empty()) __builtin_trap();  // every refusal says why
        return 0;
    }
    if (image->width <= 0 || image->height <= 0 || image->width > ss::ImageDecoder::MaxSide ||
        image->height > ss::ImageDecoder::MaxSide ||
        static_cast<std::int64_t>(image->width) * image->height > ss::ImageDecoder::MaxPixels)
        __builtin_trap();
    if (image->rgba.size() !=
        static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4)
        __builtin_trap();
    if (expected && ss::ImageDecoder::Sniff(std::span<const std::uint8_t>(data + 1, size - 1)) != expected &&
        *expected != ss::ImageFormat::Tga)
        __builtin_trap();  // decoded as another format than the one asked for
    return 0;
}
