#pragma once
// Integrated loudness as ITU-R BS.1770 measures it (K-weighted, gated over 400 ms blocks), and the
// levelling of speech clips to one loudness, so every clip of every language plays equally loud.

#include <cstdint>
#include <vector>

namespace ss {

class Loudness {
  public:
    /// The loudness every speech clip is levelled to, in LUFS.
    static constexpr double SPEECH_TARGET = -20.0;
    /// The highest sample magnitude a levelled clip may have, as a fraction of full scale; below 0.9
    /// because the compressed clip overshoots the original peak by a few per cent.
    static constexpr double PEAK_CEILING = 0.85;

    /// Integrated loudness of mono `samples` at `sampleRate`, in LUFS (BS.1770-4: K-weighting, 400 ms
    /// blocks overlapping by 75 %, absolute gate at -70 LUFS, relative gate 10 LU below the ungated
    /// mean); a clip shorter than one block is one block. -70 for silence.
    static double Integrated(const std::vector<std::int16_t>& samples, int sampleRate);

    /// Scales `samples` to `target` LUFS, holding every peak under `ceiling` with a short look-ahead
    /// limiter and making up for what it takes; silence is left alone. Returns the loudness reached.
    static double Level(std::vector<std::int16_t>& samples, int sampleRate, double target = SPEECH_TARGET,
                        double ceiling = PEAK_CEILING);
};

}  // namespace ss
