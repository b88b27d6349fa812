#include "platform/data/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/data/FromChars.h"

namespace ss {
namespace {

using Json = nlohmann::ordered_json;

// Room made at once in a non-empty array or object: most hold a few values, and growing one slot at a
// time would move them at each of the first steps.
constexpr std::size_t kFirstRoom = 4;

// The bounds are narrowed only for a sequence's second byte, where overlong forms, surrogates and
// values past U+10FFFF show. False at the end of the text lets callers chain the checks with &&
// and never read beyond it.
bool Continuation(const char* p, const char* end, unsigned char low = 0x80, unsigned char high = 0xBF) {
    if (p >= end) return false;
    const auto c = static_cast<unsigned char>(*p);
    return c >= low && c <= high;
}

/// The length of the well-formed UTF-8 sequence at `p` (a lead byte of 0x80 or more), or 0.
int SequenceLength(const char* p, const char* end) {
    const auto lead = static_cast<unsigned char>(*p);
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
    if (lead >= 0xC2 && lead <= 0xDF) return Continuation(p + 1, end) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 followed by less than A0 would encode a value below 0x800, and ED A0 is where the
        // surrogates begin.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return Continuation(p + 1, end, low, high) && Continuation(p + 2, end) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 90 80 80 is U+10000, the first value that needs four bytes; F4 8F BF BF is U+10FFFF,
        // the last one allowed.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return Continuation(p + 1, end, low, high) && Continuation(p + 2, end) && Continuation(p + 3, end)
                   ? 4
                   : 0;
    }
    return 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Reader {
  public:
    Reader(std::string_view text, int maxDepth)
        : p(text.data()), end(text.data() + text.size()), maxDepth(maxDepth) {}

    bool Document(Json& out) {
        if (p != end && static_cast<unsigned char>(*p) == 0xEF) return false;  // a byte-order mark
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        // Only white space may follow the value, so "1 2" fails here.
        return p == end;
    }

  private:
    void SkipSpace() {
        while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    }

    // Expects white space to be skipped already. The depth is the number of arrays and objects
    // around this value: with a limit of 1, [1] is read and [[1]] is refused. That also bounds the
    // recursion.
    bool Value(Json& out, int depth) {
        if (p == end) return false;
        switch (*p) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                return Literal("true", out, true);
            case 'f':
                return Literal("false", out, false);
            case 'n':
                return Literal("null", out, nullptr);
            default:
                // Any other byte lands here, and Number refuses it unless it is a minus sign or a
                // digit.
                return Number(out);
        }
    }

    template <class T>
    bool Literal(std::string_view word, Json& out, T value) {
        // The length is compared first, so the view never reaches past the end of the text.
        if (static_cast<std::size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word)
            return false;
        p += word.size();
        out = value;
        return true;
    }

    bool Object(Json& out, int depth) {
        if (depth > maxDepth) return false;
        ++p;
        out = Json::object();
        SkipSpace();
        if (p != end && *p == '}') {
            ++p;
            return true;
        }
        out.get_ref<Json::object_t&>().reserve(kFirstRoom);
        while (true) {
            // Checked after each comma as well, so {"a":1,} fails at the closing brace.
            if (p == end || *p != '"') return false;
            std::string name;
            if (!String(name)) return false;
            SkipSpace();
            if (p == end || *p != ':') return false;
            ++p;
            SkipSpace();
            // A repeated name keeps its first place and takes the later value, as the full parser does.
            if (!Value(out[std::move(name)], depth)) return false;
            SkipSpace();
            if (p == end) return false;
            if (*p == '}') {
                ++p;
                return true;
            }
            if (*p != ',') return false;
            ++p;
            SkipSpace();
        }
    }

    bool Array(Json& out, int depth) {
        if (depth > maxDepth) return false;
        ++p;
        out = Json::array();
        SkipSpace();
        if (p != end && *p == ']') {
            ++p;
            return true;
        }
        out.get_ref<Json::array_t&>().reserve(kFirstRoom);
        while (true) {
            // The slot is added first and filled in place, so a finished value is not moved in.
            // The nested call writes only inside that slot, which keeps the reference valid. After
            // a trailing comma, as in [1,], Value meets the bracket and fails.
            out.push_back(Json());
            if (!Value(out.back(), depth)) return false;
            SkipSpace();
            if (p == end) return false;
            if (*p == ']') {
                ++p;
                return true;
            }
            if (*p != ',') return false;
            ++p;
            SkipSpace();
        }
    }

    bool String(std::string& out) {
        ++p;
        // Start of the plain bytes not yet copied. They are appended in one go at an escape or the
        // closing quote: for a\nb, first "a", then the line feed, then "b".
        const char* run = p;
        while (p != end) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                out.append(run, p);
                ++p;
                return true;
            }
            // JSON allows control characters in a string only as escapes, so a raw line break or
            // tab fails.
            if (c < 0x20) return false;
            if (c < 0x80 && c != '\\') {
                ++p;
                continue;
            }
            if (c >= 0x80) {
                // Checked and stepped over whole; the bytes stay in the run and are copied
                // unchanged.
                const int length = SequenceLength(p, end);
                if (length == 0) return false;
                p += length;
                continue;
            }
            // Copies what came before the backslash, which itself is left out.
            out.append(run, p);
            if (++p == end) return false;
            switch (*p) {
                case '"':
                case '\\':
                case '/':
                    out += *p;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    return false;  // "\u" and anything unknown
            }
            // The next run starts after the escape letter, or that letter would be copied as well.
            run = ++p;
        }
        return false;
    }

    // JSON's number grammar; digits alone are unsigned, with a minus sign signed, with a fraction or an
    // exponent (or too large for 64 bits) a finite double.
    bool Number(Json& out) {
        // Value has already checked that there is a byte to read.
        const char* start = p;
        const bool negative = *p == '-';
        if (negative) ++p;
        if (p == end || !IsDigit(*p)) return false;
        // A leading zero stands alone: in "01" the number ends after the 0, and the caller then
        // fails on the 1.
        if (*p == '0') {
            ++p;
        } else {
            while (p != end && IsDigit(*p)) ++p;
        }
        bool integral = true;
        if (p != end && *p == '.') {
            integral = false;
            ++p;
            if (p == end || !IsDigit(*p)) return false;
            while (p != end && IsDigit(*p)) ++p;
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            integral = false;
            ++p;
            if (p != end && (*p == '+' || *p == '-')) ++p;
            if (p == end || !IsDigit(*p)) return false;
            while (p != end && IsDigit(*p)) ++p;
        }
        // from_chars fails when the value doesn't fit, and control then falls through to the
        // double below: 18446744073709551615 stays an unsigned integer, while 18446744073709551616
        // becomes a double.
        if (integral) {
            if (negative) {
                std::int64_t value = 0;
                if (std::from_chars(start, p, value).ec == std::errc()) {
                    out = value;
                    return true;
                }
            } else {
                std::uint64_t value = 0;
                if (std::from_chars(start, p, value).ec == std::errc()) {
                    out = value;
                    return true;
                }
            }
        }
        double value = 0;
        const auto [last, error] = FromChars(start, p, value);
        // A number too large for a double, such as 1e400, fails the whole document instead of
        // becoming infinity.
        if (error != std::errc() || last != p || !std::isfinite(value)) return false;
        out = value;
        return true;
    }

    // The next unread byte. Both pointers lead into the caller's text, which must outlive the
    // Reader.
    const char* p;
    const char* end;
    int maxDepth;
};

}  // namespace

bool JsonReader::Read(std::string_view text, nlohmann::ordered_json& out, int maxDepth) {
    return Reader(text, maxDepth).Document(out);
}

}  // namespace ss
