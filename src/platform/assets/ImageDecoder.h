#pragma once
// Decodes picture files into RGBA8 pixels, within limits that outside bytes cannot push past.
//
// Formats: PNG, JPEG, BMP, TGA and PSD, nothing else. The format is fixed before decoding: by the file's
// extension when the caller knows it (the content's signature must then agree: a ".png" must start with
// the PNG signature), else by the signature alone (TGA has none, so it is accepted only by extension).
// The header is read first, and a picture wider or taller than `MaxSide` or with more than `MaxPixels`
// pixels is refused before any pixel memory is allocated, and so is one that claims more pixels than its
// bytes could hold at the format's best compression (the decoder would make the rest up, for minutes).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ss {

enum class ImageFormat { Png, Jpeg, Bmp, Tga, Psd };

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width x height x 4 bytes, row 0 at the top
};

class ImageDecoder {
  public:
    static constexpr int MaxSide = 8192;
    /// 64 MiB of RGBA pixels.
    static constexpr std::int64_t MaxPixels = 4096LL * 4096LL;

    /// The format a file name (or a bare extension such as ".png") names, matched without regard to
    /// case. Nothing for a name without extension; `known` is set false for an extension that names no
    /// decodable format (".tif", ".gif", ".txt").
    static std::optional<ImageFormat> FormatOfName(std::string_view name, bool* known = nullptr);
    /// The format the bytes' signature shows, or nothing (always nothing for TGA).
    static std::optional<ImageFormat> Sniff(std::span<const std::uint8_t> bytes);
    static const char* FormatName(ImageFormat format);

    /// Decodes `bytes`, which must be a picture of `expected` (from the file's extension) or, when it is
    /// nothing, of the format their signature shows. On failure returns nothing and sets `error` to a
    /// short reason for the log ("PNG header claims 30000x16000 pixels, more than ...").
    static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes,
                                              std::optional<ImageFormat> expected, std::string& error);
};

}  // namespace ss
