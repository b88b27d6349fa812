/*
 * Checks the picture's size and byte count, then has libpng compress its rows into a growing byte
 * vector. One Output on Encode's stack serves as both write target and error record: Append adds
 * to its bytes, while Fail stores the message and jumps back into Encode, which frees the libpng
 * structs and returns nothing.
 */
#include "platform/render/PngEncoder.h"

#include <png.h>

#include <csetjmp>

namespace ss {
namespace {

struct Output {
    std::vector<std::uint8_t> bytes;
    std::string error;
};

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Output*>(png_get_io_ptr(png));
    out->bytes.insert(out->bytes.end(), data, data + length);
}

// Needed though empty: without a flush function libpng falls back to its own, which takes the io
// pointer for a FILE.
void Flush(png_structp) {}

void Fail(png_structp png, png_const_charp message) {
    auto* out = static_cast<Output*>(png_get_error_ptr(png));
    out->error = message ? message : "the encoder failed";
    // libpng requires that an error handler never returns; this lands at the setjmp in Encode.
    png_longjmp(png, 1);
}

void Warn(png_structp, png_const_charp) {}

}  // namespace

std::optional<std::vector<std::uint8_t>> PngEncoder::Encode(std::span<const std::uint8_t> rgba, int width,
                                                            int height, int pitch, std::string& error) {
    if (width <= 0 || height <= 0 || pitch < width * 4) {
        error = "no picture to encode";
        return std::nullopt;
    }
    // The last row needs no padding: 2 x 3 pixels at pitch 12 take 12 * 2 + 8 = 32 bytes, not 36.
    if (rgba.size() < static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height - 1) +
                          static_cast<std::size_t>(width) * 4) {
        error = "fewer bytes than the picture's size";
        return std::nullopt;
    }
    Output out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, &Fail, &Warn);
    if (!png) {
        error = "the encoder could not start";
        return std::nullopt;
    }
    png_infop info = png_create_info_struct(png);
    // Built before setjmp, so that a jump back skips no destructor of it.
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] =
            rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        error = out.error.empty() ? "the encoder could not start" : out.error;
        return std::nullopt;
    }
    png_set_write_fn(png, &out, &Append, &Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::move(out.bytes);
}

}  // namespace ss
