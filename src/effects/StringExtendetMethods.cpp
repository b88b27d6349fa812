/*
 * Wraps text by characters while cutting it by bytes. The text is decoded once into code points
 * with their byte offsets; all line arithmetic runs on code point indices, and these are turned
 * back into byte positions when a piece is copied. WordWrap splits the text into paragraphs and
 * asks the file-local BreakLine where to cut those wider than a line.
 */
#include "effects/StringExtendetMethods.h"

#include <vector>

#include "platform/core/Utf8.h"

namespace ss {

namespace {

/// The text as code points with the byte offset of each (and one past the last), so that widths and
/// positions count characters while pieces are cut from the original bytes.
struct CodePoints {
    explicit CodePoints(std::string_view text) {
        for (std::size_t pos = 0; pos < text.size();) {
            const utf8::Decoded d = utf8::Decode(text, pos);
            chars.push_back(d.codePoint);
            offsets.push_back(pos);
            pos += d.length;
        }
        // The extra offset makes Byte(Size()) valid as an end position, while White needs an index
        // below Size(). A two-byte character followed by "!" gives offsets 0, 2, 3.
        offsets.push_back(text.size());
    }
    int Size() const { return static_cast<int>(chars.size()); }
    bool White(int i) const { return utf8::IsWhiteSpace(chars[static_cast<std::size_t>(i)]); }
    std::size_t Byte(int i) const { return offsets[static_cast<std::size_t>(i)]; }

    std::vector<char32_t> chars;
    std::vector<std::size_t> offsets;
};

// Scans back from the end of the window to white space, then over the whole white run. For "hello
// world foo" from 0 with max 8 the window is "hello wo": white space at 5, last letter before it
// at 4, result 5. A window that starts with its only white run gives 0.
int BreakLine(const CodePoints& text, int pos, int max) {
    if (pos < 0 || pos >= text.Size() || max <= 0) return 0;
    const int available = text.Size() - pos;
    if (max > available) max = available;
    int i = max - 1;
    while (i >= 0 && !text.White(pos + i)) --i;
    if (i < 0) return max;
    while (i >= 0 && text.White(pos + i)) --i;
    return i + 1;
}

std::string_view Trim(std::string_view text) {
    const CodePoints cp(text);
    int begin = 0;
    int end = cp.Size();
    while (begin < end && cp.White(begin)) ++begin;
    while (end > begin && cp.White(end - 1)) --end;
    return text.substr(cp.Byte(begin), cp.Byte(end) - cp.Byte(begin));
}

}  // namespace

const std::string& StringExtendetMethods::Newline() {
    static const std::string newline = "\n";
    return newline;
}

int StringExtendetMethods::BreakLine(std::string_view text, int pos, int max) {
    // Decodes the whole text on each call; WordWrap calls the file-local version to decode just
    // once.
    return ss::BreakLine(CodePoints(text), pos, max);
}

std::string StringExtendetMethods::WordWrap(std::string_view text, int width) {
    if (width < 1) return std::string(text);
    const std::string& newline = Newline();
    const CodePoints cp(text);
    const int length = cp.Size();
    // The newline is one code point ("\n"): paragraphs end where it stands.
    const char32_t separator = static_cast<unsigned char>(newline.front());
    std::string result;
    int next = 0;
    for (int pos = 0; pos < length; pos = next) {
        int eol = pos;
        while (eol < length && cp.chars[static_cast<std::size_t>(eol)] != separator) ++eol;
        // Steps over the separator, or stops at the end of the text when the last paragraph has
        // none.
        next = eol < length ? eol + 1 : length;
        if (eol == pos) {
            result += newline;
            continue;
        }
        // Each round advances: a piece of 0 comes up just when `pos` stands on white space, which
        // the skip below then consumes. At width 8, "hello world foo" yields "hello", "world" and
        // "foo".
        while (eol > pos) {
            int piece = eol - pos;
            if (piece > width) piece = ss::BreakLine(cp, pos, width);
            result.append(text.substr(cp.Byte(pos), cp.Byte(pos + piece) - cp.Byte(pos)));
            result += newline;
            pos += piece;
            while (pos < eol && cp.White(pos)) ++pos;
        }
    }
    // Also drops the newline added after the last line, and with it empty paragraphs at either
    // end.
    return std::string(Trim(result));
}

}  // namespace ss
