#pragma once
// The band-limiting filter of the mixer's rate conversion: a Kaiser-windowed sinc low-pass, tabulated at
// 512 phases between two input samples, whose cut-off lies below half the lower of the two rates. Speech
// recorded at 16 kHz and played at 48 kHz then keeps no images of itself above 8 kHz (they stay about
// 80 dB down), and a clip played at a lower rate folds nothing back below the output's half rate.
//
// One table per pair of rates, made on first use and shared by every voice of that pair.

#include <cstddef>
#include <memory>
#include <vector>

namespace ss {

class Resampler {
  public:
    /// The filter for clips at `inputRate` played at `outputRate` (both positive and different).
    static std::shared_ptr<const Resampler> For(int inputRate, int outputRate);

    /// Input samples on each side of an output position that the filter weighs.
    int HalfWidth() const { return halfWidth; }
    /// The weights of the 2 × HalfWidth() input samples around a position `frac` (0 <= frac < 1) past
    /// an input sample i: the first weight is for sample i - HalfWidth() + 1, the last for i + HalfWidth().
    /// Written to `weights`, which must hold 2 × HalfWidth() values.
    void Weights(double frac, float* weights) const;

    static constexpr int Phases = 512;

    Resampler(int inputRate, int outputRate);

  private:
    int halfWidth = 0;
    std::vector<float> table;  // (Phases + 1) rows of 2 × halfWidth weights, each row summing to 1
};

}  // namespace ss
