#include "platform/render/PictureScaler.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/core/WorkerThreads.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ss {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

/// Pixels fewer than this are scaled on the calling thread alone: starting a thread costs more.
constexpr long kPixelsPerExtraThread = 128L * 128L;

/// The two source pixels (or rows) an output pixel is made of, and the second one's weight in 256ths.
struct Tap {
    int first = 0;
    int second = 0;
    std::uint32_t weight = 0;
};

/// Output position `i` of `toCount` over `fromCount` source positions, pixel centres matched: the source
/// position is (i + 0.5) * from / to - 0.5, in 16.16 fixed point, and clamped to the edge pixels.
Tap TapAt(int i, int fromCount, int toCount, bool smooth) {
    const std::int64_t twice = 2 * static_cast<std::int64_t>(i) + 1;
    if (!smooth) {
        const int s = static_cast<int>(twice * fromCount / (2 * static_cast<std::int64_t>(toCount)));
        const int at = std::min(s, fromCount - 1);
        return {at, at, 0};
    }
    const std::int64_t pos = twice * fromCount * 65536 / (2 * static_cast<std::int64_t>(toCount)) - 32768;
    if (pos <= 0) return {0, 0, 0};
    const int s = static_cast<int>(pos >> 16);
    if (s >= fromCount - 1) return {fromCount - 1, fromCount - 1, 0};
    return {s, s + 1, static_cast<std::uint32_t>(pos >> 8) & 0xffu};
}

std::uint32_t Load(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

/// The source columns of every output column of the part (byte offsets into a row), and their weights
/// four times over (one per channel), so that two columns' weights load as one vector.
struct Columns {
    std::vector<std::uint32_t> offsets;  // first, second of column 0, then of column 1, ...
    std::vector<std::uint16_t> weights;  // the second's weight per channel, 4 per column
    std::size_t Count() const { return offsets.size() / 2; }
};

/// One output pixel from two source pixels: two channels per half-word lane, each lane's sum below
/// 65536, so that no lane spills into the next.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w, bool swapRedBlue) {
    const std::uint32_t keep = 256 - w;
    std::uint32_t redBlue = (a & 0x00ff00ffu) * keep + (b & 0x00ff00ffu) * w + 0x00800080u;
    const std::uint32_t greenAlpha =
        ((a >> 8) & 0x00ff00ffu) * keep + ((b >> 8) & 0x00ff00ffu) * w + 0x00800080u;
    redBlue = (redBlue >> 8) & 0x00ff00ffu;
    if (swapRedBlue) redBlue = std::rotl(redBlue, 16);
    return redBlue | (greenAlpha & 0xff00ff00u);
}

/// One source row scaled across. The vector path computes what Mix computes, two pixels at a time.
void ScaleRow(const std::uint8_t* row, const Columns& columns, bool swapRedBlue, std::uint32_t* out) {
    const std::size_t count = columns.Count();
    const std::uint32_t* at = columns.offsets.data();
    std::size_t x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), whole = _mm_set1_epi16(256), half = _mm_set1_epi16(128);
    for (; x + 2 <= count; x += 2, at += 4) {
        const __m128i a =
            _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(Load(row + at[0]))),
                                                 _mm_cvtsi32_si128(static_cast<int>(Load(row + at[2])))),
                              zero);
        const __m128i b =
            _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(Load(row + at[1]))),
                                                 _mm_cvtsi32_si128(static_cast<int>(Load(row + at[3])))),
                              zero);
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(columns.weights.data() + 4 * x));
        __m128i sum = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(whole, w)), _mm_mullo_epi16(b, w)), half);
        sum = _mm_srli_epi16(sum, 8);
        if (swapRedBlue) {
            sum = _mm_shufflelo_epi16(sum, _MM_SHUFFLE(3, 0, 1, 2));
            sum = _mm_shufflehi_epi16(sum, _MM_SHUFFLE(3, 0, 1, 2));
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(sum, sum));
    }
#endif
    for (; x < count; ++x, at += 2)
        out[x] = Mix(Load(row + at[0]), Load(row + at[1]), columns.weights[4 * x], swapRedBlue);
}

/// Byte by byte between two scaled rows: the same rounding as across, and a loop the compiler vectorises.
void BlendRows(const std::uint8_t* upper, const std::uint8_t* lower, std::uint32_t weight, std::uint8_t* out,
               std::size_t bytes) {
    const std::uint32_t keep = 256 - weight;
    for (std::size_t k = 0; k < bytes; ++k)
        out[k] = static_cast<std::uint8_t>((upper[k] * keep + lower[k] * weight + 128) >> 8);
}

struct Job {
    const PictureScaler::Source& source;
    const PictureScaler::Target& target;
    Columns columns;  // one per output column of the part
};

/// Output rows [begin, end) of the part.
void ScaleBand(const Job& job, int begin, int end) {
    const PictureScaler::Source& s = job.source;
    const PictureScaler::Target& t = job.target;
    const std::size_t width = job.columns.Count();
    std::vector<std::uint32_t> upper(width), lower(width);
    int upperRow = -1, lowerRow = -1;
    auto fill = [&](std::vector<std::uint32_t>& row, int& holds, int sourceRow) {
        if (holds == sourceRow) return;
        ScaleRow(
            s.pixels + static_cast<std::size_t>(s.from.y + sourceRow) * static_cast<std::size_t>(s.stride),
            job.columns, t.swapRedBlue, row.data());
        holds = sourceRow;
    };
    for (int y = begin; y < end; ++y) {
        const Tap tap = TapAt(t.part.y + y, s.from.h, s.toHeight, s.smooth);
        if (lowerRow == tap.first && upperRow != tap.first) {
            upper.swap(lower);
            std::swap(upperRow, lowerRow);
        }
        fill(upper, upperRow, tap.first);
        std::uint8_t* out = t.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(t.pitch);
        if (tap.weight == 0) {
            std::memcpy(out, upper.data(), width * 4);
        } else {
            fill(lower, lowerRow, tap.second);
            BlendRows(reinterpret_cast<const std::uint8_t*>(upper.data()),
                      reinterpret_cast<const std::uint8_t*>(lower.data()), tap.weight, out, width * 4);
        }
    }
}

bool Fits(const PictureScaler::Source& s) {
    const PictureScaler::Area& f = s.from;
    return s.pixels && s.width > 0 && s.height > 0 && s.stride >= s.width * 4 && f.w > 0 && f.h > 0 &&
           f.x >= 0 && f.y >= 0 && f.x + f.w <= s.width && f.y + f.h <= s.height;
}

bool Fits(const PictureScaler::Source& s, const PictureScaler::Target& t) {
    const PictureScaler::Area& p = t.part;
    return Fits(s) && t.pixels && s.toWidth > 0 && s.toHeight > 0 && p.w > 0 && p.h > 0 && p.x >= 0 &&
           p.y >= 0 && p.x + p.w <= s.toWidth && p.y + p.h <= s.toHeight && t.pitch >= p.w * 4;
}

}  // namespace

bool PictureScaler::Scale(const Source& source, const Target& target, int threads) {
    if (!Fits(source, target)) return false;
    Job job{source, target, {}};
    const auto count = static_cast<std::size_t>(target.part.w);
    job.columns.offsets.resize(2 * count);
    job.columns.weights.resize(4 * count);
    for (std::size_t x = 0; x < count; ++x) {
        const Tap tap =
            TapAt(target.part.x + static_cast<int>(x), source.from.w, source.toWidth, source.smooth);
        job.columns.offsets[2 * x] = static_cast<std::uint32_t>(source.from.x + tap.first) * 4;
        job.columns.offsets[2 * x + 1] = static_cast<std::uint32_t>(source.from.x + tap.second) * 4;
        std::fill_n(job.columns.weights.begin() + static_cast<std::ptrdiff_t>(4 * x), 4,
                    static_cast<std::uint16_t>(tap.weight));
    }
    const long pixels = static_cast<long>(target.part.w) * target.part.h;
    const int bands = std::clamp(
        static_cast<int>(std::min<long>(kWorkerThreads ? threads : 1, pixels / kPixelsPerExtraThread)), 1,
        target.part.h);
    auto run = [&](int band) {
        ScaleBand(job, target.part.h * band / bands, target.part.h * (band + 1) / bands);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(bands - 1));
    for (int band = 1; band < bands; ++band) {
        try {
            helpers.emplace_back(run, band);
        } catch (const std::system_error&) {
            run(band);  // no thread to be had: this one scales that band too
        }
    }
    run(0);
    for (std::thread& helper : helpers) helper.join();
    return true;
}

bool PictureScaler::Opaque(const Source& source) {
    if (!Fits(source)) return false;
    for (int y = source.from.y; y < source.from.y + source.from.h; ++y) {
        const std::uint8_t* row = source.pixels +
                                  static_cast<std::size_t>(y) * static_cast<std::size_t>(source.stride) +
                                  4 * static_cast<std::size_t>(source.from.x);
        std::uint32_t all = 0xffffffffu;
        for (std::size_t x = 0; x < static_cast<std::size_t>(source.from.w); ++x) all &= Load(row + 4 * x);
        if ((all >> 24) != 0xffu) return false;
    }
    return true;
}

}  // namespace ss
