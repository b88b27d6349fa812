/*
 * Writes mono 16-bit samples as Ogg Opus through libopusenc and reads such files back through
 * libopusfile. Library handles sit in unique_ptrs with the library's own release functions, so
 * early returns free them too.
 */
#include "OpusFile.h"

#include <opus/opusenc.h>
#include <opus/opusfile.h>

#include <cstdio>
#include <memory>

namespace ss {

bool OpusFile::Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
                     int bitrate) {
    std::unique_ptr<OggOpusComments, decltype(&ope_comments_destroy)> comments(ope_comments_create(),
                                                                               ope_comments_destroy);
    int error = OPE_OK;
    std::unique_ptr<OggOpusEnc, decltype(&ope_encoder_destroy)> encoder(
        comments ? ope_encoder_create_file(path.c_str(), comments.get(), sampleRate, 1, 0, &error) : nullptr,
        ope_encoder_destroy);
    if (!encoder || error != OPE_OK) {
        std::fprintf(stderr, "voice: cannot write %s: %s\n", path.c_str(), ope_strerror(error));
        return false;
    }
    ope_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(bitrate));
    ope_encoder_ctl(encoder.get(), OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    ope_encoder_ctl(encoder.get(), OPUS_SET_COMPLEXITY(10));
    // With one channel the sample count equals the vector's size. Empty input skips this call and
    // still goes on to the drain.
    if (!samples.empty() &&
        ope_encoder_write(encoder.get(), samples.data(), static_cast<int>(samples.size())) != OPE_OK) {
        std::fprintf(stderr, "voice: cannot encode %s\n", path.c_str());
        return false;
    }
    // The encoder holds back audio until it is drained, so the end of the clip would be lost
    // without this step.
    if (ope_encoder_drain(encoder.get()) != OPE_OK) {
        std::fprintf(stderr, "voice: cannot finish %s\n", path.c_str());
        return false;
    }
    return true;
}

std::optional<std::vector<std::int16_t>> OpusFile::ReadMono16(const std::string& path, int* sampleRate) {
    int error = 0;
    std::unique_ptr<OggOpusFile, decltype(&op_free)> file(op_open_file(path.c_str(), &error), op_free);
    if (!file) return std::nullopt;
    std::vector<std::int16_t> out;
    // 5760 frames are 120 ms at 48 kHz, the longest Opus packet, with room for two channels.
    std::vector<opus_int16> buffer(5760 * 2);
    while (true) {
        int link = 0;
        const int frames = op_read(file.get(), buffer.data(), static_cast<int>(buffer.size()), &link);
        if (frames < 0) return std::nullopt;
        if (frames == 0) break;
        // A chained file may change its channel count between links, so it is asked for after each
        // read.
        const int channels = op_channel_count(file.get(), link);
        for (int i = 0; i < frames; ++i) {
            int sum = 0;
            for (int c = 0; c < channels; ++c) sum += buffer[static_cast<std::size_t>(i * channels + c)];
            // Averaging in int avoids 16-bit overflow: 30000 and 20000 sum to 50000 and give
            // 25000.
            out.push_back(static_cast<std::int16_t>(sum / channels));
        }
    }
    if (sampleRate) *sampleRate = 48000;
    return out;
}

}  // namespace ss
