/*
 * Turns a RIFF/WAVE file held in memory into interleaved 16-bit samples and hands them out.
 * LoadWav first walks the chunks, noting the format and where the sample data lies, then checks
 * them and converts each sample. Its result goes into a new shared, immutable buffer, so whoever
 * took the earlier one through SharedSamples keeps it intact. Accessors give a common empty buffer
 * when the clip has none.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <cstring>

namespace ss {
namespace {

std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

const std::shared_ptr<const std::vector<std::int16_t>>& NoSamples() {
    static const auto empty = std::make_shared<const std::vector<std::int16_t>>();
    return empty;
}

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> s, int freq, int ch)
    : samples(std::make_shared<const std::vector<std::int16_t>>(std::move(s))), frequency(freq), channels(ch) {}

const std::vector<std::int16_t>& AudioClip::Samples() const { return samples ? *samples : *NoSamples(); }

std::shared_ptr<const std::vector<std::int16_t>> AudioClip::SharedSamples() const {
    return samples ? samples : NoSamples();
}

bool AudioClip::LoadWav(std::span<const std::uint8_t> bytes) {
    // Cleared before any check, so a failed load leaves an empty clip, not the previous sound.
    samples = NoSamples();
    frequency = 0;
    channels = 0;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    int format = 0, ch = 0, rate = 0, bits = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::size_t size = U32(chunk + 4);
        const std::size_t body = pos + 8;
        // Compared by subtraction, which cannot wrap: the loop condition guarantees body <=
        // bytes.size().
        if (size > bytes.size() - body) {
            if (std::memcmp(chunk, "data", 4) == 0) {  // tolerate a data size written too large
                data = bytes.data() + body;
                dataSize = bytes.size() - body;
            }
            break;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = U16(chunk + 8);
            ch = U16(chunk + 10);
            rate = static_cast<int>(U32(chunk + 12));
            bits = U16(chunk + 22);
            // The sub-format's first two bytes hold the real format code, 24 bytes into the chunk
            // body.
            if (format == 0xFFFE && size >= 40) format = U16(chunk + 8 + 24);  // extensible: sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes.data() + body;
            dataSize = size;
        }
        // Chunks are padded to even length: a size of 5 advances 6 bytes past the header.
        pos = body + size + (size & 1);
    }
    if (!data || ch < 1 || ch > 2 || rate <= 0 || rate > 384000) return false;
    const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24);
    const bool flt = format == 3 && bits == 32;
    if (!pcm && !flt) return false;
    const std::size_t bytesPerSample = static_cast<std::size_t>(bits / 8);
    // Rounds down to whole frames: 10 bytes of 16-bit stereo give 5 samples, kept as 4.
    const std::size_t count = dataSize / bytesPerSample / static_cast<std::size_t>(ch) * static_cast<std::size_t>(ch);
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data + i * bytesPerSample;
        if (bits == 8) {
            // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0, 255 becomes
            // 32512.
            out[i] = static_cast<std::int16_t>((p[0] - 128) << 8);
        } else if (bits == 16) {
            out[i] = static_cast<std::int16_t>(U16(p));
        } else if (bits == 24) {
            // Keeps the upper two of three little-endian bytes, dropping the lowest.
            out[i] = static_cast<std::int16_t>(U16(p + 1));
        } else {
            float f;
            std::memcpy(&f, p, 4);
            f = f > 1 ? 1 : (f < -1 ? -1 : f);
            // NaN passes the clamp unchanged, since both comparisons are false, and must not reach
            // the integer cast.
            if (std::isnan(f)) f = 0;
            out[i] = static_cast<std::int16_t>(f * 32767);
        }
    }
    samples = std::make_shared<const std::vector<std::int16_t>>(std::move(out));
    frequency = rate;
    channels = ch;
    return true;
}

}  // namespace ss
