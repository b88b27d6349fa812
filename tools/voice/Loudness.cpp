/*
 * Measures the loudness of a mono clip and rescales the clip in place to reach a wanted loudness.
 * Measuring filters the samples, squares them, averages the power over overlapping blocks and
 * drops the quiet blocks in two gating steps. Levelling measures first, then applies a gain and a
 * peak limiter and measures the result again, correcting the gain until it is close enough or the
 * passes run out. Nothing is kept between calls.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace ss {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSilence = -70.0;

// Coefficients are already divided by a0. z1 and z2 carry the filter's memory from sample to
// sample, so each measurement needs a fresh pair fed in time order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Step(double x) {
        const double y = b0 * x + z1;
        // Reads z2 before the next line replaces it; swapping the two would lose one sample of
        // delay.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

/// The two K-weighting stages (a high shelf of +4 dB, then a high pass) for `rate`, from the analogue
/// prototypes of BS.1770 through the bilinear transform; at 48 kHz these are the standard's coefficients.
std::pair<Biquad, Biquad> KWeighting(double rate) {
    const double shelfGain = 3.999843853973347, shelfFreq = 1681.974450955533, shelfQ = 0.7071752369554196;
    // The tangent makes up for the bilinear transform's frequency warping, so the corner stays at
    // shelfFreq at every rate.
    double k = std::tan(kPi * shelfFreq / rate);
    const double vh = std::pow(10.0, shelfGain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / shelfQ + k * k;
    const Biquad shelf{(vh + vb * k / shelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0,
                       (vh - vb * k / shelfQ + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                       (1.0 - k / shelfQ + k * k) / a0};
    const double passFreq = 38.13547087602444, passQ = 0.5003270373238773;
    k = std::tan(kPi * passFreq / rate);
    a0 = 1.0 + k / passQ + k * k;
    const Biquad pass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / passQ + k * k) / a0};
    return {shelf, pass};
}

// A zero mean square has no logarithm; -1e9 keeps such a block below every gate.
double ToLufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -1e9;
}

}  // namespace

double Loudness::Integrated(const std::vector<std::int16_t>& samples, int sampleRate) {
    if (samples.empty() || sampleRate <= 0) return kSilence;
    auto [shelf, pass] = KWeighting(sampleRate);
    std::vector<double> squared(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double y = pass.Step(shelf.Step(samples[i] / 32768.0));
        squared[i] = y * y;
    }
    const std::size_t block = static_cast<std::size_t>(0.4 * sampleRate);
    // At 48 kHz a block is 19200 samples and a step 4800. The minimum of 1 keeps the block loop
    // advancing at tiny rates.
    const std::size_t step = std::max<std::size_t>(1, block / 4);
    std::vector<double> blocks;
    auto mean = [&](std::size_t from, std::size_t count) {
        double sum = 0;
        for (std::size_t i = from; i < from + count; ++i) sum += squared[i];
        return sum / static_cast<double>(count);
    };
    if (samples.size() <= block) {
        blocks.push_back(mean(0, samples.size()));
    } else {
        for (std::size_t at = 0; at + block <= samples.size(); at += step) blocks.push_back(mean(at, block));
    }
    // Averages power, not decibels; 0 means that no block passed the gate.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double b : blocks)
            if (ToLufs(b) > gate) sum += b, ++n;
        return n > 0 ? sum / n : 0.0;
    };
    const double ungated = gatedMean(kSilence);
    if (ungated <= 0) return kSilence;
    const double gated = gatedMean(ToLufs(ungated) - 10.0);
    return std::max(kSilence, ToLufs(gated));
}

double Loudness::Level(std::vector<std::int16_t>& samples, int sampleRate, double target, double ceiling) {
    double loudness = Integrated(samples, sampleRate);
    if (loudness <= kSilence) return loudness;
    // Every pass starts from this untouched copy, so limiting and rounding do not pile up.
    std::vector<double> x(samples.begin(), samples.end());
    for (double& v : x) v /= 32768.0;
    // A gain, then the limiter over what overshoots; the limiter lowers the loudness a little, so the
    // gain is found again on the result a few times.
    const std::size_t ahead = static_cast<std::size_t>(0.005 * sampleRate) + 1;
    // Per-sample decay: about 63 % of the gap to the allowed gain closes in 50 ms.
    const double release = std::exp(-1.0 / (0.05 * sampleRate));
    std::vector<double> out(x.size());
    double gain = std::pow(10.0, (target - loudness) / 20.0);
    for (int pass = 0; pass < 4; ++pass) {
        // The gain each sample allows, then its minimum over the look-ahead (a sliding-window minimum),
        // then a release back up towards 1.
        std::vector<double> allowed(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double level = std::abs(x[i]) * gain;
            allowed[i] = level > ceiling ? ceiling / level : 1.0;
        }
        // Indices whose allowed gains increase from front to back, so the front is the minimum
        // from i to i + ahead. The back is the last index added, which is where the next fill
        // resumes.
        std::deque<std::size_t> window;
        double envelope = 1.0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const std::size_t last = std::min(x.size() - 1, i + ahead);
            for (std::size_t j = window.empty() ? i : window.back() + 1; j <= last; ++j) {
                while (!window.empty() && allowed[window.back()] >= allowed[j]) window.pop_back();
                window.push_back(j);
            }
            while (window.front() < i) window.pop_front();
            const double needed = allowed[window.front()];
            // Falls at once but recovers gradually, so the gain is already down when a peak
            // arrives.
            envelope = needed < envelope ? needed : needed - (needed - envelope) * release;
            out[i] = x[i] * gain * std::min(envelope, needed);
        }
        std::vector<std::int16_t> levelled(out.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            levelled[i] =
                static_cast<std::int16_t>(std::clamp(std::lround(out[i] * 32768.0), -32768L, 32767L));
        loudness = Integrated(levelled, sampleRate);
        samples = std::move(levelled);
        if (std::abs(loudness - target) < 0.1) break;
        // With a target of -20 and a result of -20.5, the gain grows by about 1.06.
        gain *= std::pow(10.0, (target - loudness) / 20.0);
    }
    return loudness;
}

}  // namespace ss
