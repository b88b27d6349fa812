// Damaged and hostile picture files: each is refused before its pixels are allocated, with one error
// naming the file, and is not decoded again for every sprite that asks for it.

#include <gtest/gtest.h>

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <jpeglib.h>
// clang-format on

#include "../../resources/TestFiles.h"
#include "platform/assets/ImageDecoder.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/widgets/Atlas.h"
#include "resources/SpriteMetaReader.h"

namespace ss {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& out, std::size_t at, std::uint32_t value, int width, bool bigEndian) {
    for (int i = 0; i < width; ++i) {
        const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> shift);
    }
}

/// An 82-byte TGA: a true-colour header claiming w x h pixels and a few bytes of data.
Bytes TgaHeader(int w, int h) {
    Bytes out(82, 0);
    out[2] = 2;  // uncompressed true colour
    Put(out, 12, static_cast<std::uint32_t>(w), 2, false);
    Put(out, 14, static_cast<std::uint32_t>(h), 2, false);
    out[16] = 32;
    out[17] = 8;
    return out;
}

/// A real 16 x 16 PNG whose header claims w x h pixels.
Bytes PngClaiming(int w, int h) {
    Bytes png = testing::Picture(16, 16);
    Put(png, 16, static_cast<std::uint32_t>(w), 4, true);
    Put(png, 20, static_cast<std::uint32_t>(h), 4, true);
    return png;
}

/// The PNG signature and header of a 16 x 16 picture, an image data chunk of length 0, the end chunk.
Bytes PngWithEmptyImageData() {
    const Bytes real = testing::Picture(16, 16);
    Bytes out(real.begin(), real.begin() + 33);
    const std::uint8_t tail[] = {
        0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E,  // image data, length 0
        0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    for (std::uint8_t b : tail) out.push_back(b);
    return out;
}

/// A real 8 x 8 JPEG whose first segment with `marker` has the byte `offset` bytes after its length set
/// to `value`.
Bytes JpegWithSegmentByte(std::uint8_t marker, std::size_t offset, std::uint8_t value) {
    Bytes jpeg = testing::Picture(8, 8, 0xff0000ff, true);
    for (std::size_t pos = 2; pos + 4 <= jpeg.size();) {
        const std::size_t length = (std::size_t{jpeg[pos + 2]} << 8) | jpeg[pos + 3];
        if (jpeg[pos + 1] == marker) {
            jpeg.at(pos + 4 + offset) = value;
            return jpeg;
        }
        pos += 2 + length;
    }
    ADD_FAILURE() << "no segment " << int{marker};
    return jpeg;
}

/// A real 16 x 16 PNG with an empty image data chunk before its own.
Bytes PngWithAnEmptyFirstImageDataChunk() {
    Bytes png = testing::Picture(16, 16);
    const Bytes empty = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    png.insert(png.begin() + 33, empty.begin(), empty.end());  // after the signature and the header chunk
    return png;
}

/// A real 16 x 16 PNG without its end chunk, followed by the 8-byte header of an image data chunk that
/// claims `length` bytes (the file ends there).
Bytes PngEndingInAChunkHeader(std::uint32_t length) {
    Bytes png = testing::Picture(16, 16);
    png.resize(png.size() - 12);
    png.resize(png.size() + 8);
    Put(png, png.size() - 8, length, 4, true);
    Put(png, png.size() - 4, 0x49444154u, 4, true);  // "IDAT"
    return png;
}

/// A JPEG whose Huffman table claims 16 x 17 = 272 codes (at most 256 fit the decoder's tables).
Bytes JpegWithOversizedHuffmanTable() {
    Bytes out = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x23, 0x00};
    out.insert(out.end(), 16, 17);
    out.insert(out.end(), 272, 0);
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

/// A JPEG ending inside a Huffman table whose first seven counts already add up to 7 x 255 codes.
Bytes JpegEndingInsideAnOversizedHuffmanTable() {
    Bytes out = {0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0xA2, 0x00};
    out.insert(out.end(), 7, 0xFF);
    return out;
}

/// A 16 x 16 progressive JPEG in libjpeg's own scan order, or, when `manyScans`, with every coefficient of
/// every component in a scan of its own and refined once more: 3 + 3 x 63 x 2 = 381 scans.
Bytes ProgressiveJpeg(bool manyScans) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    std::vector<jpeg_scan_info> scans;
    if (manyScans) {
        for (int c = 0; c < 3; ++c) scans.push_back({1, {c}, 0, 0, 0, 0});
        for (int c = 0; c < 3; ++c)
            for (int k = 1; k < 64; ++k) {
                scans.push_back({1, {c}, k, k, 0, 1});
                scans.push_back({1, {c}, k, k, 1, 0});
            }
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    } else {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(16 * 3);
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<unsigned char>(i * 5);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(out, out + size);
    std::free(out);
    return bytes;
}

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

struct PictureCase {
    const char* name;
    const char* fileName;
    Bytes bytes;
    int width;           // 0: refused
    std::string reason;  // part of the refusal's reason
};

std::vector<PictureCase> PictureCases() {
    Bytes bmp = testing::Bytes("BM");
    bmp.resize(60, 0xee);
    const Bytes jpeg = testing::Picture(64, 64, 0xff0000ff, true);
    return {
        {"png", "a.png", testing::Picture(16, 8), 16, ""},
        {"jpeg", "a.jpg", testing::Picture(8, 8, 0xff0000ff, true), 8, ""},
        {"jpeg_as_jpeg_long_extension", "a.JPEG", testing::Picture(8, 8, 0xff0000ff, true), 8, ""},
        {"tga_named_png", "Game.png", TgaHeader(30000, 16000), 0, "the content is not PNG"},
        {"tga_too_large", "Game.tga", TgaHeader(30000, 16000), 0, "claims 30000x16000 pixels, more than"},
        {"png_too_large", "a.png", PngClaiming(30000, 16000), 0, "claims 30000x16000 pixels, more than"},
        {"png_too_many_pixels", "a.png", PngClaiming(8000, 8000), 0, "claims 8000x8000 pixels"},
        {"tga_more_pixels_than_its_bytes", "a.tga", TgaHeader(2048, 4128), 0,
         "TGA header claims 2048x4128 pixels, more than its 82 bytes can hold"},
        {"png_more_pixels_than_its_bytes", "a.png", PngClaiming(4000, 4000), 0,
         "more than its " + std::to_string(testing::Picture(16, 16).size()) + " bytes can hold"},
        {"png_zero_width", "a.png", PngClaiming(0, 16), 0, "PNG header is damaged"},
        {"png_empty_image_data", "a.png", PngWithEmptyImageData(), 0, "PNG holds no image data"},
        {"png_cut_in_half", "a.png", Cut(testing::Picture(64, 64), 60), 0, "runs past the end of the file"},
        {"jpeg_named_png", "a.png", testing::Picture(8, 8, 0xff0000ff, true), 0,
         "the content is not PNG but JPEG"},
        {"png_named_tga", "a.tga", testing::Picture(8, 8), 0, "the content is not TGA but PNG"},
        {"bmp_garbage", "a.bmp", bmp, 0, "BMP header is damaged"},
        {"jpeg_huffman_table_too_large", "a.jpg", JpegWithOversizedHuffmanTable(), 0,
         "JPEG header is damaged"},
        {"jpeg_huffman_table_cut_short", "a.jpg", JpegEndingInsideAnOversizedHuffmanTable(), 0,
         "JPEG header is damaged"},
        // The frame's first component names quantisation table 3, the scan's first component Huffman
        // tables 3: the file defines tables 0 and 1 only.
        {"jpeg_undefined_quantisation_table", "a.jpg", JpegWithSegmentByte(0xC0, 6 + 2, 3), 0,
         "JPEG data is damaged (Quantization table 0x03 was not defined)"},
        {"jpeg_undefined_huffman_tables", "a.jpg", JpegWithSegmentByte(0xDA, 2, 0x33), 0,
         "JPEG data is damaged (Huffman table 0x03 was not defined)"},
        {"jpeg_progressive", "a.jpg", ProgressiveJpeg(false), 16, ""},
        {"jpeg_progressive_in_381_scans", "a.jpg", ProgressiveJpeg(true), 0, "more than 256 scans"},
        {"jpeg_without_its_end", "a.jpg", Cut(jpeg, jpeg.size() - 2), 0,
         "JPEG data is damaged (Premature end of JPEG file)"},
        {"png_empty_first_image_data_chunk", "a.png", PngWithAnEmptyFirstImageDataChunk(), 0,
         "PNG image data starts with an empty chunk"},
        {"png_ending_in_a_chunk_header", "a.png", PngEndingInAChunkHeader(0x7ffffff0u), 0,
         "PNG chunk 'IDAT' runs past the end of the file"},
        {"empty", "a.png", {}, 0, "the file is empty"},
        {"gif", "a.gif", testing::Bytes("GIF89a\x01\x00\x01\x00"), 0, "names no picture format"},
        {"tiff", "a.tif", testing::Bytes("II*\0"), 0, "names no picture format"},
        {"no_extension_tga", "a", TgaHeader(4, 4), 0, "no PNG, JPEG, BMP or PSD picture"},
    };
}

TEST(PictureInput, EachPictureDecodesOrIsRefusedWithItsReasonBeforeAllocating) {
    for (const PictureCase& c : PictureCases()) {
        SCOPED_TRACE(c.name);
        Texture texture(2, 2);
        std::string error;
        const bool loaded = texture.LoadImage(c.bytes, c.fileName, &error);
        EXPECT_EQ(loaded, c.width > 0) << error;
        if (c.width > 0) {
            EXPECT_EQ(texture.Width(), c.width);
            continue;
        }
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(texture.Width(), 2);  // the old pixels stay
    }
}

class DamagedPictureInFolder : public ::testing::Test {
  protected:
    DamagedPictureInFolder() : folder("damaged-pictures") {
        SpriteMetaReader::Install();
        Resources::SetFolder(folder.Path());
    }
    ~DamagedPictureInFolder() override {
        Resources::Reset();
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        AssetStore::Clear();
    }
    Engine engine;
    testing::TempFolder folder;
};

// The game's atlas replaced by 82 bytes of TGA header: one error naming the file, however many sprites
// and atlases ask for it; nothing is drawn from it.
TEST_F(DamagedPictureInFolder, IsLoggedOnceAndGivesNothingToEverySpriteOfItsAtlas) {
    folder.Write("Atlases/Game.png", TgaHeader(30000, 16000));
    folder.Write("Atlases/Game.png.meta", std::string_view("sprites:\n- name: star\n  x: 0\n  y: 0\n"
                                                           "  width: 8\n  height: 8\n"));
    LogCapture log;
    for (int sprite = 0; sprite < 50; ++sprite) {
        EXPECT_EQ(Resources::Load<Texture>("Atlases/Game"), nullptr);
        EXPECT_TRUE(Resources::LoadSprites("Atlases/Game").empty());
        EXPECT_EQ(Resources::Load<Sprite>("Atlases/Game"), nullptr);
        EXPECT_EQ(Atlas::Load("Atlases/Game"), nullptr);
    }
    ASSERT_EQ(log.Entries().size(), 2u) << log.Entries().back().message;
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error,
                                  "Resources: the picture 'Atlases/Game' (Game.png) cannot be used: the "
                                  "content is not PNG"),
              1);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "Atlas: cannot load the picture 'Atlases/Game'"), 1);

    // A repaired file is read again once the folder is set anew.
    folder.Write("Atlases/Game.png", testing::Picture(8, 8));
    Resources::SetFolder(folder.Path());
    ASSERT_NE(Resources::Load<Texture>("Atlases/Game"), nullptr);
}

}  // namespace
}  // namespace ss
