#include "platform/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace ss {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Cut-off (the middle of the transition band) as a fraction of the lower rate: 6.7 kHz for 16 kHz
// speech; the transition, about a tenth of that rate wide, ends before its half.
constexpr double kCutoff = 0.42;
// Zero crossings of the sinc on each side, and the window's shape: about 80 dB of stop band attenuation.
constexpr double kCrossings = 20;
constexpr double kBeta = 8;

/// The modified Bessel function of the first kind, order 0 (its power series).
double BesselI0(double x) {
    double sum = 1, term = 1;
    const double q = x * x / 4;
    for (int k = 1; k < 64 && term > sum * 1e-12; ++k) {
        term *= q / (static_cast<double>(k) * k);
        sum += term;
    }
    return sum;
}

}  // namespace

Resampler::Resampler(int inputRate, int outputRate) {
    // In input samples: the cut-off frequency (cycles per sample) and the reach of the filter.
    const double fc = kCutoff * std::min(1.0, static_cast<double>(outputRate) / inputRate);
    halfWidth = static_cast<int>(std::ceil(kCrossings / (2 * fc)));
    const int taps = 2 * halfWidth;
    const double norm = BesselI0(kBeta);
    table.assign(static_cast<std::size_t>(Phases + 1) * static_cast<std::size_t>(taps), 0.0f);
    for (int p = 0; p <= Phases; ++p) {
        const double frac = static_cast<double>(p) / Phases;
        float* row = &table[static_cast<std::size_t>(p) * static_cast<std::size_t>(taps)];
        double sum = 0;
        for (int j = 0; j < taps; ++j) {
            const double d = frac + (halfWidth - 1 - j);  // from input sample to output position
            const double r = d / halfWidth;
            if (std::fabs(r) >= 1) continue;
            const double x = 2 * fc * d;
            const double sinc = x == 0 ? 1 : std::sin(kPi * x) / (kPi * x);
            const double window = BesselI0(kBeta * std::sqrt(1 - r * r)) / norm;
            row[j] = static_cast<float>(2 * fc * sinc * window);
            sum += row[j];
        }
        // A constant stays the same constant at every phase.
        if (sum != 0)
            for (int j = 0; j < taps; ++j) row[j] = static_cast<float>(row[j] / sum);
    }
}

void Resampler::Weights(double frac, float* weights) const {
    const int taps = 2 * halfWidth;
    const double at = std::clamp(frac, 0.0, 1.0) * Phases;
    const int p = std::min(static_cast<int>(at), Phases - 1);
    const auto t = static_cast<float>(at - p);
    const float* a = &table[static_cast<std::size_t>(p) * static_cast<std::size_t>(taps)];
    const float* b = a + taps;
    for (int j = 0; j < taps; ++j) weights[j] = a[j] + (b[j] - a[j]) * t;
}

std::shared_ptr<const Resampler> Resampler::For(int inputRate, int outputRate) {
    static std::mutex guard;
    static std::map<std::pair<int, int>, std::shared_ptr<const Resampler>> made;
    std::lock_guard<std::mutex> lock(guard);
    auto& slot = made[{inputRate, outputRate}];
    if (!slot) slot = std::make_shared<const Resampler>(inputRate, outputRate);
    return slot;
}

}  // namespace ss
