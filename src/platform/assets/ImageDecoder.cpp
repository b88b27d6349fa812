#include "platform/assets/ImageDecoder.h"

// The decoder is compiled with only the formats the loaders name, so the other readers it carries (GIF,
// HDR, PIC, PNM) are not reachable from outside bytes at all. JPEG is read by libjpeg (JpegDecoder):
// stb's reader uses tables a file never defined and multiplies coefficients past an int.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_ONLY_PSD
#define STBI_MAX_DIMENSIONS 8192
// The decoder's allocations go through these, so that its result can be made straight into the vector
// the picture is handed over in (see ResultSlot).
#include <cstddef>
namespace ss::image_memory {
void* Allocate(std::size_t size);
void* Reallocate(void* block, std::size_t size);
void Free(void* block);
}  // namespace ss::image_memory
#define STBI_MALLOC(size) ss::image_memory::Allocate(size)
#define STBI_REALLOC(block, size) ss::image_memory::Reallocate(block, size)
#define STBI_FREE(block) ss::image_memory::Free(block)
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/assets/JpegDecoder.h"

namespace ss {

// A decode makes its result in a buffer of exactly the picture's RGBA size. While a decode runs on a
// thread, the first block of that size it asks for is this vector's, and the result found in it is
// moved out instead of copied: a picture's pixels are written once, not twice (pictures are most of a
// start's memory, and fresh memory is what a start waits for).
namespace {

struct ResultSlot {
    std::size_t size = 0;  // the size to take; 0 while no decode runs
    std::vector<std::uint8_t> pixels;
    bool taken = false;
};
thread_local ResultSlot slot;

}  // namespace

namespace image_memory {

void* Allocate(std::size_t size) {
    if (slot.size != 0 && size == slot.size && !slot.taken) {
        slot.pixels.resize(size);
        slot.taken = true;
        return slot.pixels.data();
    }
    return std::malloc(size);
}

void* Reallocate(void* block, std::size_t size) {
    if (!slot.taken || block != slot.pixels.data()) return std::realloc(block, size);
    void* moved = std::malloc(size);
    if (moved) std::memcpy(moved, block, std::min(size, slot.pixels.size()));
    slot.pixels = {};
    slot.taken = false;
    return moved;
}

void Free(void* block) {
    if (slot.taken && block == slot.pixels.data()) {
        slot.pixels = {};
        slot.taken = false;
        return;
    }
    std::free(block);
}

}  // namespace image_memory

namespace {

static_assert(ImageDecoder::MaxSide == STBI_MAX_DIMENSIONS);

std::string Reason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown fault";
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view signature) {
    return bytes.size() >= signature.size() &&
           std::memcmp(bytes.data(), signature.data(), signature.size()) == 0;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

/// Walks the PNG's chunks up to its end chunk: a picture whose chunk lengths run past the end of the file
/// (the decoder would reserve what a length claims before reading it) or whose image data is missing or
/// empty is refused here, before the decoder sees it. Every chunk header the decoder would read is
/// walked, down to one in the file's last bytes; only the end chunk may lack its checksum.
bool PngChunksIntact(std::span<const std::uint8_t> bytes, std::string& error) {
    std::size_t pos = 8;
    bool header = false;
    std::uint64_t imageData = 0;
    bool emptyFirstData = false;
    while (pos + 8 <= bytes.size()) {
        const std::uint32_t length = (std::uint32_t{bytes[pos]} << 24) |
                                     (std::uint32_t{bytes[pos + 1]} << 16) |
                                     (std::uint32_t{bytes[pos + 2]} << 8) | bytes[pos + 3];
        const std::string_view type(reinterpret_cast<const char*>(bytes.data() + pos + 4), 4);
        const std::uint64_t checksum = type == "IEND" && length == 0 ? 0 : 4;
        if (std::uint64_t{length} + 8 + checksum > bytes.size() - pos) {
            error = "PNG chunk '" + std::string(type) + "' runs past the end of the file";
            return false;
        }
        if (pos == 8 && type != "IHDR") {
            error = "PNG does not start with its header chunk";
            return false;
        }
        header = header || type == "IHDR";
        // The decoder copies an image data chunk into its buffer, which does not exist before the first
        // byte of data: an empty first chunk would be copied to nowhere.
        emptyFirstData = emptyFirstData || (type == "IDAT" && length == 0 && imageData == 0);
        if (type == "IDAT") imageData += length;
        if (type == "IEND") break;
        pos += 12 + length;
    }
    if (!header) {
        error = "PNG has no header chunk";
        return false;
    }
    if (imageData == 0) {
        error = "PNG holds no image data";
        return false;
    }
    if (emptyFirstData) {
        error = "PNG image data starts with an empty chunk";
        return false;
    }
    return true;
}

/// The most pixels `size` bytes of the format can describe, at the format's best compression (deflate about
/// 1032:1 over 1-bit rows, a JPEG block of 64 pixels in no less than a bit per component in its first scan,
/// a TGA or PSD run of 128 pixels in two bytes, a 1-bit BMP row). A header claiming more is damaged, and the
/// decoder would otherwise make up the missing pixels, slowly.
std::int64_t MostPixels(ImageFormat format, std::size_t size) {
    const auto bytes = static_cast<std::int64_t>(size);
    switch (format) {
        case ImageFormat::Png:
            return 8 * 1032 * bytes;
        case ImageFormat::Jpeg:
            return 1024 * bytes;
        case ImageFormat::Tga:
        case ImageFormat::Psd:
            return 128 * bytes;
        case ImageFormat::Bmp:
            return 8 * bytes;
    }
    return 0;
}

/// The picture's size from its header, for every format but JPEG (JpegDecoder reads its own). The decoder
/// asks its readers in turn (PNG, BMP, PSD, then TGA); the bytes passed the sniffing of the expected
/// format first, so only that format's reader can take them: the others look for their own signatures, and
/// the TGA reader refuses a second byte above 1, which every other format's signature has. The decode that
/// follows dispatches the same way.
bool HeaderOf(std::span<const std::uint8_t> bytes, int& w, int& h, int& channels) {
    return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) != 0;
}

}  // namespace

const char* ImageDecoder::FormatName(ImageFormat format) {
    switch (format) {
        case ImageFormat::Png:
            return "PNG";
        case ImageFormat::Jpeg:
            return "JPEG";
        case ImageFormat::Bmp:
            return "BMP";
        case ImageFormat::Tga:
            return "TGA";
        case ImageFormat::Psd:
            return "PSD";
    }
    return "?";
}

std::optional<ImageFormat> ImageDecoder::FormatOfName(std::string_view name, bool* known) {
    if (known) *known = true;
    const std::size_t slash = name.find_last_of('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = last.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string ext = Lower(last.substr(dot));
    if (ext == ".png") return ImageFormat::Png;
    if (ext == ".jpg" || ext == ".jpeg") return ImageFormat::Jpeg;
    if (ext == ".bmp") return ImageFormat::Bmp;
    if (ext == ".tga") return ImageFormat::Tga;
    if (ext == ".psd") return ImageFormat::Psd;
    if (known) *known = false;
    return std::nullopt;
}

std::optional<ImageFormat> ImageDecoder::Sniff(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n")) return ImageFormat::Png;
    if (StartsWith(bytes, "\xff\xd8\xff")) return ImageFormat::Jpeg;
    if (StartsWith(bytes, "BM")) return ImageFormat::Bmp;
    if (StartsWith(bytes, "8BPS")) return ImageFormat::Psd;
    return std::nullopt;
}

std::optional<DecodedImage> ImageDecoder::Decode(std::span<const std::uint8_t> bytes,
                                                 std::optional<ImageFormat> expected, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    if (bytes.size() > 0x7fffffff) {
        error = "the file is too large";
        return std::nullopt;
    }
    const std::optional<ImageFormat> sniffed = Sniff(bytes);
    if (expected && sniffed != expected && !(*expected == ImageFormat::Tga && !sniffed)) {
        error = std::string("the content is not ") + FormatName(*expected) +
                (sniffed ? std::string(" but ") + FormatName(*sniffed) : std::string());
        return std::nullopt;
    }
    const std::optional<ImageFormat> format = expected ? expected : sniffed;
    if (!format) {
        error = "the content is no PNG, JPEG, BMP or PSD picture";
        return std::nullopt;
    }
    if (*format == ImageFormat::Png && !PngChunksIntact(bytes, error)) return std::nullopt;

    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    const auto tooLarge = [&](std::int64_t claimedW, std::int64_t claimedH) {
        error = std::string(FormatName(*format)) + " header claims " + std::to_string(claimedW) + "x" +
                std::to_string(claimedH) + " pixels, more than the limit of " + std::to_string(MaxSide) +
                " a side and " + std::to_string(MaxPixels) + " in all";
        return std::nullopt;
    };
    if (*format == ImageFormat::Png && bytes.size() >= 24) {
        // The decoder's own size check would call a large picture "corrupt"; say what it claims instead.
        const auto be32 = [&](std::size_t at) {
            return (std::int64_t{bytes[at]} << 24) | (std::int64_t{bytes[at + 1]} << 16) |
                   (std::int64_t{bytes[at + 2]} << 8) | bytes[at + 3];
        };
        const std::int64_t pngW = be32(16), pngH = be32(20);
        if (pngW > MaxSide || pngH > MaxSide) return tooLarge(pngW, pngH);
    }
    if (*format == ImageFormat::Jpeg) {
        if (!JpegDecoder::ReadSize(bytes, w, h, error)) return std::nullopt;
    } else if (!HeaderOf(bytes, w, h, channels)) {
        // The decoder's reason here is its generic "not of any known type": every reader refused, and
        // only the format's own could have taken the bytes.
        error = std::string(FormatName(*format)) + " header is damaged";
        return std::nullopt;
    }
    if (w <= 0 || h <= 0) {
        error = std::string(FormatName(*format)) + " header gives no pixels";
        return std::nullopt;
    }
    const std::int64_t pixels = static_cast<std::int64_t>(w) * static_cast<std::int64_t>(h);
    if (w > MaxSide || h > MaxSide || pixels > MaxPixels) return tooLarge(w, h);
    if (pixels > MostPixels(*format, bytes.size())) {
        error = std::string(FormatName(*format)) + " header claims " + std::to_string(w) + "x" +
                std::to_string(h) + " pixels, more than its " + std::to_string(bytes.size()) +
                " bytes can hold";
        return std::nullopt;
    }
    if (*format == ImageFormat::Jpeg) {
        DecodedImage image;
        image.width = w;
        image.height = h;
        image.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        if (!JpegDecoder::Decode(bytes, w, h, image.rgba, error)) return std::nullopt;
        return image;
    }
    int dw = 0, dh = 0;
    slot = ResultSlot{static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, {}, false};
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(bytes.data(), size, &dw, &dh, &channels, 4), stbi_image_free);
    const auto leaveSlot = [] { slot = ResultSlot{}; };
    if (!data) {
        leaveSlot();
        error = std::string(FormatName(*format)) + " data is damaged (" + Reason() + ")";
        return std::nullopt;
    }
    if (dw != w || dh != h) {
        data.reset();
        leaveSlot();
        error = std::string(FormatName(*format)) + " decodes to another size than its header gives";
        return std::nullopt;
    }
    DecodedImage image;
    image.width = w;
    image.height = h;
    if (slot.taken && data.get() == slot.pixels.data()) {
        data.release();
        image.rgba = std::move(slot.pixels);
    } else {
        image.rgba.assign(data.get(), data.get() + slot.size);
        data.reset();
    }
    leaveSlot();
    return image;
}

}  // namespace ss
