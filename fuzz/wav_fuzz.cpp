// Feeds arbitrary bytes to the WAV decoder: it must never crash, hang or read out of bounds, and a clip
// it accepts must be consistent (whole frames, a sane rate, one or two channels).

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/assets/AudioClip.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (ss::Log::SetEchoToStderr(false), true);
    (void)quiet;
    ss::AudioClip clip;
    const bool ok = clip.LoadWav(std::span<const std::uint8_t>(data, size));
    if (ok) {
        if (clip.Channels() < 1 || clip.Channels() > 2 || clip.Frequency() <= 0) __builtin_trap();
        if (clip.Samples().size() % static_cast<std::size_t>(clip.Channels()) != 0) __builtin_trap();
        // ADPCM, the densest encoding, holds two samples in a byte.
        if (clip.Samples().size() > 2 * size) __builtin_trap();
    } else if (!clip.Samples().empty() || clip.Frequency() != 0 || clip.Channels() != 0) {
        __builtin_trap();
    }
    return 0;
}
