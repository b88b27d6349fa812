/*
 * Writes mono 16-bit PCM WAV files and reads the format or samples back. Both reading paths go
 * through one chunk walk, which checks the headers and limits the data range to the bytes held, so
 * later code can index samples without its own bounds checks. Format queries accept other channel
 * counts and whole-byte sample sizes, while sample reading accepts only what Write produces.
 */
#include "WavFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace ss {

namespace {

// WAV numbers are stored low byte first; shifting gives that order on any host, so 0x01020304 is
// written as 04 03 02 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
std::uint32_t GetU32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before shifting, since a top byte of 0x80 or more would
    // otherwise shift into the sign bit of an int.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t GetU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty vector rather than none; FindChunks then rejects it as too
    // short.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Locates the "fmt " and "data" chunks; data offset and size are clamped to the bytes present.
struct Chunks {
    WavInfo info;
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;
};

// Steps from chunk to chunk after the 12-byte RIFF header, skipping unknown ones, so extra chunks
// and either order of format and data are accepted. If a kind appears more than once, the last one
// read counts.
std::optional<Chunks> FindChunks(const std::uint8_t* data, std::size_t size) {
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    Chunks chunks;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t pos = 12;
    // Requiring a whole 8-byte chunk header also keeps the subtraction for available from wrapping
    // below zero.
    while (pos + 8 <= size) {
        const std::uint8_t* header = data + pos;
        const std::uint64_t chunkSize = GetU32(header + 4);
        const std::size_t body = pos + 8;
        const std::size_t available = size - body;
        if (std::memcmp(header, "fmt ", 4) == 0 && chunkSize >= 16 && available >= 16) {
            const std::uint16_t format = GetU16(data + body);
            chunks.info.channels = GetU16(data + body + 2);
            chunks.info.sampleRate = static_cast<int>(GetU32(data + body + 4));
            chunks.info.bitsPerSample = GetU16(data + body + 14);
            // Format tag 1 is integer PCM; any other tag rejects the file.
            if (format != 1) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            chunks.dataOffset = body;
            // If the header claims 1000 bytes but 600 remain, the size becomes 600, which is 300
            // mono 16-bit frames.
            chunks.dataSize = static_cast<std::size_t>(std::min<std::uint64_t>(chunkSize, available));
            haveData = true;
        }
        // A chunk that runs past the end has nothing after it, so the walk stops with what it has
        // found.
        if (chunkSize > available) break;
        // Chunks are padded to an even length and the pad byte is not in the stored size: a 5-byte
        // body advances by 6.
        pos = body + static_cast<std::size_t>(chunkSize) + (chunkSize & 1);
    }
    // Besides rejecting unusable formats, this guarantees a frame of at least one byte for the
    // division below.
    if (!haveFormat || !haveData || chunks.info.channels <= 0 || chunks.info.sampleRate <= 0 ||
        chunks.info.bitsPerSample <= 0 || chunks.info.bitsPerSample % 8 != 0) {
        return std::nullopt;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(chunks.info.channels) *
                                   static_cast<std::size_t>(chunks.info.bitsPerSample / 8);
    // Integer division drops an incomplete last frame: 601 bytes of 2-byte frames count as 300.
    chunks.info.frames = chunks.dataSize / frameBytes;
    return chunks;
}

}  // namespace

bool WavFile::Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. Three samples give 36 + 6 = 42 in a 50-byte file.
    PutU32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, followed by bytes per frame and bits per sample; all three follow from one
    // channel of 2-byte samples and must change together.
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, dataBytes);
    // The unsigned cast keeps the bit pattern, so -2 is stored as FE FF.
    for (std::int16_t s : samples) PutU16(out, static_cast<std::uint16_t>(s));

    // Written beside the target and renamed, so an interrupted build never leaves half a clip.
    const std::string temp = path + ".part";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file || !file.write(reinterpret_cast<const char*>(out.data()),
                                 static_cast<std::streamsize>(out.size()))) {
            std::fprintf(stderr, "voice: cannot write %s\n", temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "voice: cannot rename %s\n", temp.c_str());
        return false;
    }
    return true;
}

std::optional<WavInfo> WavFile::ParseInfo(const std::uint8_t* data, std::size_t size) {
    auto chunks = FindChunks(data, size);
    if (!chunks) return std::nullopt;
    return chunks->info;
}

std::optional<WavInfo> WavFile::ReadInfo(const std::string& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return ParseInfo(bytes->data(), bytes->size());
}

std::optional<std::vector<std::int16_t>> WavFile::ReadMono16(const std::string& path, int* sampleRate) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    auto chunks = FindChunks(bytes->data(), bytes->size());
    if (!chunks || chunks->info.channels != 1 || chunks->info.bitsPerSample != 16) return std::nullopt;
    // The frame count comes from the clamped data size, so the two-byte reads below stay inside
    // the buffer even for a truncated file.
    std::vector<std::int16_t> samples(chunks->info.frames);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(GetU16(bytes->data() + chunks->dataOffset + 2 * i));
    }
    // Callers that do not need the rate may pass null; on failure the target is left untouched.
    if (sampleRate) *sampleRate = chunks->info.sampleRate;
    return samples;
}

}  // namespace ss
