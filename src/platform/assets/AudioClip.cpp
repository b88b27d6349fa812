#include "platform/assets/AudioClip.h"

// SDL here only for its WAV reader and sample-format converter (SDL_LoadWAV_RW, SDL_AudioStream): codecs,
// no device or window.
#include <SDL.h>
#include <opusfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <system_error>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"

namespace ss {
namespace {

constexpr std::uintmax_t kMaxFileSize = 512ull << 20;

std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

const std::shared_ptr<const std::vector<std::int16_t>>& NoSamples() {
    static const auto empty = std::make_shared<const std::vector<std::int16_t>>();
    return empty;
}

// A file of more channels (a recorder's 2.1 or surround) is folded to stereo.
constexpr int kMaxFileChannels = 8;

/// The encodings SDL's WAV decoder reads, by format tag and bits per sample: PCM of 8 to 32 bits, 32-bit
/// float, A-law, mu-law, MS ADPCM and IMA ADPCM.
bool DecoderReads(int format, int bits) {
    switch (format) {
        case 1:
            return bits == 8 || bits == 16 || bits == 24 || bits == 32;
        case 3:
            return bits == 32;
        case 6:
        case 7:
            return bits == 8;
        case 2:
        case 0x11:
            return bits == 4;
        default:
            return false;
    }
}

/// Where a WAV file keeps its samples and how they are stored.
struct Layout {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;
    bool hasData = false;
};

/// Walks the chunk headers of a file of `size` bytes; `read(pos, n, out)` copies n bytes at pos. Only the
/// chunk headers and the format chunk are read. Nothing when it is no supported WAV file.
template <class Read>
std::optional<Layout> Scan(std::size_t size, Read read) {
    std::uint8_t head[12];
    if (size < 12 || !read(0, 12, head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return std::nullopt;
    Layout l;
    std::size_t pos = 12;
    while (pos + 8 <= size) {
        std::uint8_t chunk[8];
        if (!read(pos, 8, chunk)) return std::nullopt;
        const std::size_t length = U32(chunk + 4);
        const std::size_t body = pos + 8;
        if (length > size - body) {
            if (std::memcmp(chunk, "data", 4) == 0) {  // tolerate a data size written too large
                l.dataOffset = body;
                l.dataSize = size - body;
                l.hasData = true;
            }
            break;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
            std::uint8_t fmt[40] = {};
            if (!read(body, length >= 40 ? 40 : 16, fmt)) return std::nullopt;
            l.format = U16(fmt);
            l.channels = U16(fmt + 2);
            l.rate = static_cast<int>(U32(fmt + 4));
            l.bits = U16(fmt + 14);
            if (l.format == 0xFFFE && length >= 40) l.format = U16(fmt + 24);  // extensible: sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            l.dataOffset = body;
            l.dataSize = length;
            l.hasData = true;
        }
        pos = body + length + (length & 1);
    }
    if (!l.hasData || l.channels < 1 || l.channels > kMaxFileChannels || l.rate <= 0 || l.rate > 384000)
        return std::nullopt;
    if (!DecoderReads(l.format, l.bits)) return std::nullopt;
    l.channels = std::min(l.channels, 2);  // what the clip holds (see DecodeWav)
    return l;
}

struct Decoded {
    std::vector<std::int16_t> samples;
    int rate = 0;
    int channels = 0;
};

struct WavBufferFree {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
struct AudioStreamFree {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

/// A WAV file's samples as signed 16-bit at the file's rate, in at most two channels, decoded by SDL
/// (what DecoderReads lists; more channels folded to stereo). Nothing when SDL refuses the bytes. A NaN
/// among float samples is silence rather than a full-scale click.
std::optional<Decoded> DecodeWav(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > kMaxFileSize) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    SDL_AudioSpec fileFormat{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1, &fileFormat, &raw, &length)) return std::nullopt;
    const std::unique_ptr<Uint8, WavBufferFree> buffer(raw);
    if (fileFormat.channels < 1 || fileFormat.channels > kMaxFileChannels || fileFormat.freq <= 0 ||
        fileFormat.freq > 384000)
        return std::nullopt;
    if (fileFormat.format == AUDIO_F32SYS) {
        for (Uint32 at = 0; at + 4 <= length; at += 4) {
            float f;
            std::memcpy(&f, raw + at, 4);
            if (std::isnan(f)) std::memset(raw + at, 0, 4);
        }
    }
    Decoded out;
    out.rate = fileFormat.freq;
    out.channels = std::min<int>(fileFormat.channels, 2);
    const std::unique_ptr<SDL_AudioStream, AudioStreamFree> stream(
        SDL_NewAudioStream(fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_S16SYS,
                           static_cast<Uint8>(out.channels), fileFormat.freq));
    if (!stream || SDL_AudioStreamPut(stream.get(), raw, static_cast<int>(length)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        return std::nullopt;
    const int available = SDL_AudioStreamAvailable(stream.get());
    const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(out.channels);
    out.samples.resize(static_cast<std::size_t>(available) / frameBytes *
                       static_cast<std::size_t>(out.channels));
    const int wanted = static_cast<int>(out.samples.size() * sizeof(std::int16_t));
    if (wanted > 0 && SDL_AudioStreamGet(stream.get(), out.samples.data(), wanted) != wanted)
        return std::nullopt;
    return out;
}

constexpr int kOpusRate = 48000;

struct OpusCloser {
    void operator()(OggOpusFile* f) const { op_free(f); }
};

/// Every sample of an Ogg Opus stream, interleaved; nothing when it does not decode. `channels` is set
/// from the first link; a later link with another channel count is refused.
std::optional<std::vector<std::int16_t>> DecodeOpus(std::span<const std::uint8_t> bytes, int& channels) {
    int error = 0;
    std::unique_ptr<OggOpusFile, OpusCloser> of(op_open_memory(bytes.data(), bytes.size(), &error));
    if (!of) return std::nullopt;
    channels = op_channel_count(of.get(), -1);
    if (channels < 1 || channels > 2) return std::nullopt;
    std::vector<std::int16_t> out;
    const ogg_int64_t total = op_pcm_total(of.get(), -1);
    if (total > 0 && total < (ogg_int64_t{1} << 28)) out.reserve(static_cast<std::size_t>(total) * 2);
    std::vector<opus_int16> buffer(5760 * 2);
    while (true) {
        int link = 0;
        const int frames = op_read(of.get(), buffer.data(), static_cast<int>(buffer.size()), &link);
        if (frames < 0) return std::nullopt;
        if (frames == 0) break;
        if (op_channel_count(of.get(), link) != channels) return std::nullopt;
        out.insert(out.end(), buffer.begin(),
                   buffer.begin() + static_cast<std::ptrdiff_t>(frames) * channels);
        if (out.size() > (std::size_t{1} << 28)) return std::nullopt;  // far beyond any clip of the game
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> s, int freq, int ch)
    : samples(std::make_shared<const std::vector<std::int16_t>>(std::move(s))),
      frequency(freq),
      channels(ch) {}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    if (pending) Decode();
    return samples ? *samples : *NoSamples();
}

std::shared_ptr<const std::vector<std::int16_t>> AudioClip::SharedSamples() const {
    if (pending) Decode();
    return samples ? samples : NoSamples();
}

void AudioClip::Clear() {
    samples = NoSamples();
    frequency = 0;
    channels = 0;
    pending = false;
    format = Format::Wav;
    file.clear();
}

bool AudioClip::LoadOpus(std::span<const std::uint8_t> bytes) {
    Clear();
    int ch = 0;
    std::optional<std::vector<std::int16_t>> decoded = DecodeOpus(bytes, ch);
    if (!decoded) return false;
    samples = std::make_shared<const std::vector<std::int16_t>>(std::move(*decoded));
    frequency = kOpusRate;
    channels = ch;
    return true;
}

bool AudioClip::OpenOpus(std::filesystem::path path) {
    Clear();
    // The first page lies in the first 4 KiB; read onto the stack.
    std::array<std::uint8_t, 4096> page;
    std::span<std::uint8_t> head;
    {
        const std::optional<Resources::OpenedFile> in = Resources::OpenFile(path);
        if (!in || in->size > kMaxFileSize) return false;
        head = std::span<std::uint8_t>(page.data(),
                                       static_cast<std::size_t>(std::min<std::uintmax_t>(in->size, 4096)));
        if (std::fread(head.data(), 1, head.size(), in->stream.get()) != head.size()) return false;
    }
    // The identification header is the first Ogg page's first packet: its length is the sum of the
    // page's lacing values up to the first one below 255.
    if (head.size() < 27 || std::memcmp(head.data(), "OggS", 4) != 0) return false;
    const std::size_t segments = head[26];
    const std::size_t body = 27 + segments;
    if (body > head.size()) return false;
    std::size_t length = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        length += head[27 + i];
        if (head[27 + i] < 255) break;
    }
    OpusHead header;
    if (length > head.size() - body || opus_head_parse(&header, head.data() + body, length) != 0)
        return false;
    if (header.channel_count < 1 || header.channel_count > 2) return false;
    frequency = kOpusRate;
    channels = header.channel_count;
    format = Format::Opus;
    file = std::move(path);
    pending = true;
    return true;
}

bool AudioClip::LoadWav(std::span<const std::uint8_t> bytes) {
    Clear();
    std::optional<Decoded> decoded = DecodeWav(bytes);
    if (!decoded) return false;
    samples = std::make_shared<const std::vector<std::int16_t>>(std::move(decoded->samples));
    frequency = decoded->rate;
    channels = decoded->channels;
    return true;
}

bool AudioClip::OpenWav(std::filesystem::path path) {
    Clear();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileSize) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::optional<Layout> l =
        Scan(static_cast<std::size_t>(size), [&](std::size_t pos, std::size_t n, std::uint8_t* out) {
            in.seekg(static_cast<std::streamoff>(pos));
            return static_cast<bool>(in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n)));
        });
    if (!l) return false;
    frequency = l->rate;
    channels = l->channels;
    file = std::move(path);
    pending = true;
    return true;
}

void AudioClip::Decode() const {
    pending = false;  // once, whatever the outcome
    const std::optional<std::vector<std::uint8_t>> bytes = Resources::ReadFile(file);
    if (format == Format::Opus) {
        int ch = 0;
        std::optional<std::vector<std::int16_t>> decoded =
            bytes ? DecodeOpus(*bytes, ch) : std::optional<std::vector<std::int16_t>>();
        if (!decoded || ch != channels) {
            Log::Error("AudioClip: can't decode '" + Name() + "' from '" + file.string() +
                       "'; it plays as silence");
            samples = NoSamples();
            return;
        }
        samples = std::make_shared<const std::vector<std::int16_t>>(std::move(*decoded));
        return;
    }
    std::optional<Decoded> decoded = bytes ? DecodeWav(*bytes) : std::nullopt;
    if (!decoded || decoded->rate != frequency || decoded->channels != channels) {
        Log::Error("AudioClip: can't decode '" + Name() + "' from '" + file.string() +
                   "'; it plays as silence");
        samples = NoSamples();
        return;
    }
    samples = std::make_shared<const std::vector<std::int16_t>>(std::move(decoded->samples));
}

}  // namespace ss
