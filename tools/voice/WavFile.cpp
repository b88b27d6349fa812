/*
 * Writes mono 16-bit clips and reads WAV files back through libsndfile. Both readers go through
 * OpenWav, which rejects other containers, and an owning handle closes the file on each early
 * return. ReadInfo describes a file without loading its samples, while ReadMono16 loads them all.
 */
#include "WavFile.h"

#include <sndfile.h>

#include <cstdio>
#include <memory>

namespace ss {
namespace {

struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using File = std::unique_ptr<SNDFILE, Closer>;

File OpenWav(const std::string& path, SF_INFO& info) {
    // libsndfile expects a cleared format field when opening for reading, and callers pass the
    // struct uninitialised.
    info = SF_INFO{};
    File file(sf_open(path.c_str(), SFM_READ, &info));
    // sf_open also accepts containers such as FLAC or AIFF; those are closed here and reported as
    // no file. WAVEX is the extensible WAV header, which libsndfile lists as a separate type.
    if (file && (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV &&
        (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAVEX)
        file.reset();
    return file;
}

bool GameReads(const SF_INFO& info) {
    if (info.channels < 1 || info.channels > 8) return false;
    // The submask isolates the sample encoding from the container bits.
    switch (info.format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_U8:
        case SF_FORMAT_PCM_16:
        case SF_FORMAT_PCM_24:
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_ULAW:
        case SF_FORMAT_ALAW:
        case SF_FORMAT_IMA_ADPCM:
        case SF_FORMAT_MS_ADPCM:
            return true;
        default:
            return false;
    }
}

std::string EncodingName(int format) {
    SF_FORMAT_INFO name{};
    name.format = format & SF_FORMAT_SUBMASK;
    // This query needs no open file, hence the null handle; zero means success.
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &name, sizeof name) != 0 || !name.name) return "unknown";
    return name.name;
}

}  // namespace

bool WavFile::Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    File file(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file) {
        // With no handle to ask, a null argument fetches the error of the failed open.
        std::fprintf(stderr, "wav: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    const auto count = static_cast<sf_count_t>(samples.size());
    // Items equal frames because there is one channel; a short count means the write failed.
    if (sf_write_short(file.get(), samples.data(), count) != count) {
        std::fprintf(stderr, "wav: cannot write %s: %s\n", path.c_str(), sf_strerror(file.get()));
        return false;
    }
    // Closing completes the file and can itself fail, so its result decides. release() gives up
    // ownership first, or Closer would close the handle a second time.
    return sf_close(file.release()) == 0;
}

std::optional<WavInfo> WavFile::ReadInfo(const std::string& path) {
    SF_INFO info;
    const File file = OpenWav(path, info);
    if (!file) return std::nullopt;
    WavInfo out;
    out.sampleRate = info.samplerate;
    out.channels = info.channels;
    out.frames = info.frames > 0 ? static_cast<std::uint64_t>(info.frames) : 0;
    out.gameReads = GameReads(info);
    out.encoding = EncodingName(info.format);
    return out;
}

std::optional<std::vector<std::int16_t>> WavFile::ReadMono16(const std::string& path, int* sampleRate) {
    SF_INFO info;
    const File file = OpenWav(path, info);
    // Requiring one channel lets the frame count serve as the sample count below.
    if (!file || info.channels != 1 || info.frames < 0) return std::nullopt;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames));
    if (sf_readf_short(file.get(), samples.data(), info.frames) != info.frames) return std::nullopt;
    // The rate is optional for the caller, and is left untouched when reading fails.
    if (sampleRate) *sampleRate = info.samplerate;
    return samples;
}

}  // namespace ss
