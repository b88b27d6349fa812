/*
 * Builds short sounds by summing decaying sine notes, or one gliding sine, into a buffer of
 * doubles, then converts that to 16-bit samples. Sums may exceed 1.0 while mixing, because Finish
 * scales the loudest sample to a requested peak. Note gains therefore set only the balance within
 * one sound, and the peak sets its final level.
 */
#include "ToneSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ss {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

}  // namespace

ToneSynthesizer::ToneSynthesizer(int sampleRate) : sampleRate(sampleRate) {}

void ToneSynthesizer::AddNote(std::vector<double>& mix, double at, double length, double frequency,
                              double gain, double decay) const {
    const auto first = static_cast<std::size_t>(at * sampleRate);
    const auto count = static_cast<std::size_t>(length * sampleRate);
    // The buffer only grows, and new samples are added to what is there, so notes may overlap and
    // be added in any order.
    if (mix.size() < first + count) mix.resize(first + count, 0.0);
    const double attack = 0.005;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double rise = std::min(1.0, t / attack);
        const double release = std::min(1.0, (length - t) / 0.01);  // no click at the cut
        // The decay is a rate per second: 9.0 over a 0.20 s note leaves exp(-1.8), about 17% of
        // the starting level.
        const double envelope = rise * release * std::exp(-t * decay);
        const double tone = std::sin(TWO_PI * frequency * t) + 0.3 * std::sin(TWO_PI * 2.0 * frequency * t);
        mix[first + i] += gain * envelope * tone;
    }
}

std::vector<std::int16_t> ToneSynthesizer::Finish(const std::vector<double>& mix, double peak) const {
    // The tiny floor keeps a silent mix from dividing by zero; it comes out as zeros.
    double loudest = 1e-9;
    for (double v : mix) loudest = std::max(loudest, std::abs(v));
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // At a peak of 0.7 the loudest sample becomes 0.7 * 32767, rounded to 22937. The clamp
        // keeps a peak above 1.0 from overflowing 16 bits.
        out[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(mix[i] / loudest * peak, -1.0, 1.0) * 32767.0));
    }
    return out;
}

std::vector<std::int16_t> ToneSynthesizer::Correct() const {
    std::vector<double> mix;
    AddNote(mix, 0.00, 0.20, 1046.50, 1.0, 9.0);  // C6
    AddNote(mix, 0.11, 0.29, 1567.98, 1.0, 7.0);  // G6
    return Finish(mix, 0.7);
}

std::vector<std::int16_t> ToneSynthesizer::Incorrect() const {
    // A sine gliding from 300 Hz down to 190 Hz, rounded on both ends.
    const double length = 0.4;
    const auto count = static_cast<std::size_t>(length * sampleRate);
    std::vector<double> mix(count);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double frequency = 300.0 - 110.0 * (t / length);
        // The phase is summed step by step because the frequency changes. Using sin(2 * pi *
        // frequency * t) instead would fall too fast, reaching 80 Hz at the end rather than 190
        // Hz.
        phase += TWO_PI * frequency / sampleRate;
        // Half a sine wave, squared below, so both the level and its slope are zero at the two
        // ends.
        const double envelope = std::sin(std::numbers::pi * t / length);
        mix[i] = envelope * envelope * std::sin(phase);
    }
    return Finish(mix, 0.5);
}

std::vector<std::int16_t> ToneSynthesizer::Celebration() const {
    std::vector<double> mix;
    constexpr double notes[] = {523.25, 659.25, 783.99, 1046.50, 1318.51, 1567.98};  // C5 E5 G5 C6 E6 G6
    double at = 0.0;
    for (double frequency : notes) {
        // Each note lasts 0.35 s but the next starts after 0.12 s, so neighbours ring together.
        AddNote(mix, at, 0.35, frequency, 0.8, 6.0);
        at += 0.12;
    }
    // Six steps of 0.12 s put this note at 0.72 s; it lasts the remaining 0.78 s, making the whole
    // sound 1.5 s.
    AddNote(mix, at, 1.5 - at, 2093.00, 0.9, 3.0);  // C7, held to the end
    AddNote(mix, at, 1.5 - at, 1046.50, 0.5, 3.0);
    return Finish(mix, 0.75);
}

std::vector<std::int16_t> ToneSynthesizer::Click() const {
    std::vector<double> mix;
    AddNote(mix, 0.0, 0.05, 2200.0, 1.0, 90.0);
    // The higher tone decays faster than the lower one, so the brightness is gone first.
    AddNote(mix, 0.0, 0.05, 3300.0, 0.4, 140.0);
    return Finish(mix, 0.5);
}

}  // namespace ss
