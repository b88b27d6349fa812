/*
 * Reads a JPEG's size or decodes it to RGBA rows through libjpeg, turning the library's fatal
 * errors into false returns. ReadSize and Decode each run a Session of their own, so Decode parses
 * the header again and compares it with the size it was given before writing pixels. A fatal error
 * jumps back to the setjmp of the running Session step, while warnings are counted and make Decode
 * fail at the end.
 */
#include "platform/assets/JpegDecoder.h"

// clang-format off
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>
// clang-format on

namespace ss {
namespace {

/// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the
/// stage that called into the library. Only plain data lives in the frames it jumps over.
struct Errors {
    // Must stay the first member: ErrorsOf casts the library's pointer to it back to Errors.
    jpeg_error_mgr base;
    std::jmp_buf stage;
    char first[JMSG_LENGTH_MAX];  // the fatal error, else the first warning
    int warnings;
};

Errors& ErrorsOf(j_common_ptr info) {
    return *reinterpret_cast<Errors*>(info->err);
}

extern "C" void ExitOnError(j_common_ptr info) {
    Errors& errors = ErrorsOf(info);
    (*info->err->format_message)(info, errors.first);
    std::longjmp(errors.stage, 1);
}

extern "C" void NoteMessage(j_common_ptr info, int level) {
    if (level >= 0) return;  // trace messages
    Errors& errors = ErrorsOf(info);
    if (errors.warnings++ == 0) (*info->err->format_message)(info, errors.first);
}

// Runs as libjpeg's progress callback while decoding: scan 256 still passes, scan 257 jumps out to
// ReadRows.
extern "C" void CountScans(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number <= JpegDecoder::MaxScans) return;
    Errors& errors = ErrorsOf(info);
    std::snprintf(errors.first, sizeof errors.first, "more than %d scans", JpegDecoder::MaxScans);
    std::longjmp(errors.stage, 1);
}

/// One decompression over `bytes`; the library's memory goes with it.
struct Session {
    jpeg_decompress_struct info{};
    Errors errors{};
    jpeg_progress_mgr progress{};
    bool created = false;

    explicit Session(std::span<const std::uint8_t> bytes) {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = ExitOnError;
        errors.base.emit_message = NoteMessage;
        // A jump out of jpeg_create_decompress leaves `created` false, so the destructor destroys
        // nothing.
        if (setjmp(errors.stage)) return;
        jpeg_create_decompress(&info);
        created = true;
        // Set only now because jpeg_create_decompress clears the struct except for its error
        // manager and client data.
        progress.progress_monitor = CountScans;
        info.progress = &progress;
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    }
    ~Session() {
        if (created) jpeg_destroy_decompress(&info);
    }
    // `info` points into this object's `errors` and `progress`, so a copy would refer to the
    // original's and free its memory twice.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ReadHeader() {
        if (!created) return false;
        // Each step arms the jump anew, since a jmp_buf is dead once the function that set it
        // returns.
        if (setjmp(errors.stage)) return false;
        jpeg_read_header(&info, TRUE);
        return true;
    }
    /// Decodes every row into `out`, `stride` bytes apart.
    bool ReadRows(std::uint8_t* out, std::size_t stride) {
        if (setjmp(errors.stage)) return false;
        // Goes between header and start: reading the header sets the default colour space,
        // starting fixes it.
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        // Checked before the first row is written, as wider rows would overrun `out`.
        if (static_cast<std::size_t>(info.output_width) * 4 != stride) {
            std::snprintf(errors.first, sizeof errors.first,
                          "it decodes to another width than its header gives");
            return false;
        }
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = out + static_cast<std::size_t>(info.output_scanline) * stride;
            jpeg_read_scanlines(&info, &row, 1);
        }
        // Reads on to the end marker, so it can still add warnings.
        jpeg_finish_decompress(&info);
        return true;
    }
    std::string Reason() const { return errors.first[0] ? errors.first : "unknown fault"; }
};

}  // namespace

bool JpegDecoder::ReadSize(std::span<const std::uint8_t> bytes, int& width, int& height, std::string& error) {
    Session session(bytes);
    if (!session.ReadHeader()) {
        error = "JPEG header is damaged (" + session.Reason() + ")";
        return false;
    }
    width = static_cast<int>(session.info.image_width);
    height = static_cast<int>(session.info.image_height);
    return true;
}

bool JpegDecoder::Decode(std::span<const std::uint8_t> bytes, int width, int height,
                         std::vector<std::uint8_t>& rgba, std::string& error) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // A 2x3 picture needs exactly 24 bytes: stride 8 times 3 rows.
    if (width <= 0 || height <= 0 || rgba.size() != stride * static_cast<std::size_t>(height)) {
        error = "JPEG decode was given no room for its pixels";
        return false;
    }
    Session session(bytes);
    if (!session.ReadHeader() || static_cast<int>(session.info.image_width) != width ||
        static_cast<int>(session.info.image_height) != height) {
        error = "JPEG header is damaged (" + session.Reason() + ")";
        return false;
    }
    // Warnings from the header count too; on failure `rgba` may already be partly written.
    if (!session.ReadRows(rgba.data(), stride) || session.errors.warnings > 0) {
        error = "JPEG data is damaged (" + session.Reason() + ")";
        return false;
    }
    return true;
}

}  // namespace ss
