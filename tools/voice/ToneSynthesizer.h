#pragma once
// The game's short feedback sounds, made from sine tones: no speech, no samples from elsewhere.

#include <cstdint>
#include <vector>

namespace ss {

class ToneSynthesizer {
  public:
    explicit ToneSynthesizer(int sampleRate);

    /// Bright two-note chime (about 0.4 s).
    std::vector<std::int16_t> Correct() const;
    /// Soft low falling "boop" (about 0.4 s).
    std::vector<std::int16_t> Incorrect() const;
    /// Rising arpeggio with a held top note (about 1.5 s).
    std::vector<std::int16_t> Celebration() const;
    /// Short key click (about 0.05 s).
    std::vector<std::int16_t> Click() const;

    int SampleRate() const { return sampleRate; }

  private:
    /// Adds a bell-like note: a sine with a quieter octave partial, a fast attack and an exponential
    /// decay. Times in seconds, frequency in hertz, gain as a fraction of full scale.
    void AddNote(std::vector<double>& mix, double at, double length, double frequency, double gain,
                 double decay) const;
    std::vector<std::int16_t> Finish(const std::vector<double>& mix, double peak) const;

    int sampleRate;
};

}  // namespace ss
