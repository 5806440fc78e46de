/*
 * Renders one voice into a sample buffer, adding to whatever the buffer holds. The constructor
 * reads a <tone> once; play then takes each sample through oscillator or noise, lowpass, drive,
 * highpass and envelope. Pitch and cut-offs are refreshed once per control period, while the phase
 * advances with every sample. Filters, phase and noise are local to play, so each call starts
 * afresh and equal notes give equal sound.
 */
#include "pack/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace brakkon::pack {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kLongestSeconds = 60;
constexpr double kShortestRamp = 0.001;  // Anything steeper clicks.
constexpr double kHighestHertz = 0.45 * kSampleRate;
constexpr std::size_t kControlPeriod = 16;  // Sweeps move this many samples at a time.

std::vector<double> readSweep(const Element& tone, std::string_view name) {
    // sweepAt divides neighbouring values and raises the quotient to a power, which zero or a mix
    // of signs would break.
    auto values = tone.numbers(name);
    if (std::ranges::any_of(values, [](double value) { return value <= 0; }))
        tone.fail("a sweep must stay above 0");
    return values;
}

// Glides exponentially, as the ear hears pitch.
double sweepAt(const std::vector<double>& values, double progress, double fallback) {
    if (values.size() < 2) return values.empty() ? fallback : values.front();
    // With 400 and 100, progress 0.5 gives 400 * 0.25^0.5 = 200, not the linear 250. The clamp on
    // span keeps progress 1 in the last span, where values[span + 1] still exists.
    const double position = progress * static_cast<double>(values.size() - 1);
    const std::size_t span = std::min(static_cast<std::size_t>(position), values.size() - 2);
    return values[span] * std::pow(values[span + 1] / values[span], position - static_cast<double>(span));
}

// A pair of depth and rate, as a swing between -depth and depth.
double wobble(const std::vector<double>& pair, double time) {
    return pair.empty() ? 0 : pair[0] * std::sin(kTau * pair[1] * time);
}

// Rounds off a waveform's jump at phase 0, which would otherwise alias.
double smoothJump(double phase, double step) {
    // A plain saw falls from 1 to -1 here. Subtracting this curve within one step of the jump
    // brings both sides to 0.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    return phase > 1 - step ? std::pow(1 + (phase - 1) / step, 2) : 0;
}

double fraction(double value) {
    return value - std::floor(value);
}

// A state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Output {
        double low, high;
    };

    void tune(double hertz, double resonance) {
        // The cap keeps the angle below pi / 2, where the tangent runs off to infinity.
        gain_ = std::tan(std::numbers::pi * std::min(hertz, kHighestHertz) / kSampleRate);
        damping_ = 1 / resonance;
    }

    Output pass(double input) {
        // Solves for high with this sample's feedback already in it. band_ and low_ carry the two
        // integrators to the next sample, so they are updated only after their old values have
        // been used.
        const double high = (input - (damping_ + gain_) * band_ - low_) / (1 + gain_ * (gain_ + damping_));
        const double band = gain_ * high + band_;
        const double low = gain_ * band + low_;
        band_ = gain_ * high + band;
        low_ = gain_ * band + low;
        return {low, high};
    }

private:
    double gain_ = 0, damping_ = 1, band_ = 0, low_ = 0;
};

}  // namespace

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Tone::Tone(const Element& tone)
    : wave_(waveOf(tone)),
      hertz_(readSweep(tone, "freq")),
      ratio_(readSweep(tone, "ratio")),
      lowpass_(readSweep(tone, "lowpass")),
      highpass_(readSweep(tone, "highpass")),
      vibrato_(tone.numbers("vibrato", 2)),
      tremolo_(tone.numbers("tremolo", 2)),
      fm_(tone.numbers("fm", 2)),
      at_(tone.number("at", 0, 0, kLongestSeconds)),
      length_(tone.number("length", 0, 0, kLongestSeconds)),
      attack_(std::max(kShortestRamp, tone.number("attack", 0.004))),
      decay_(tone.number("decay", 0, 0, kLongestSeconds)),
      sustain_(tone.number("sustain", 0, 0, 1)),
      release_(tone.number("release", 0.03, kShortestRamp, kLongestSeconds)),
      volume_(tone.number("volume", 1)),
      duty_(tone.number("duty", 0.5, 0.05, 0.95)),
      resonance_(tone.number("resonance", 0.7, 0.3, 20)),
      drive_(tone.number("drive", 0, 0, 50)) {
    tone.allowOnly({"wave", "freq", "ratio", "lowpass", "highpass", "vibrato", "tremolo", "fm", "at",
                    "length", "attack", "decay", "sustain", "release", "volume", "duty", "resonance",
                    "drive"});
}

Tone::Wave Tone::waveOf(const Element& tone) {
    // The order must match Wave, because the index found is cast to it: "square" is 2, as is
    // Wave::Square.
    constexpr std::string_view kNames[] = {"sine", "triangle", "square", "saw", "noise"};
    if (tone.tag != "tone")
        tone.fail("expected a <tone> or a piece that gives tones, not <" + tone.tag + '>');
    const auto found = std::ranges::find(kNames, tone.value("wave", "sine"));
    if (found == std::end(kNames)) tone.fail("'wave' is sine, triangle, square, saw or noise");
    return static_cast<Wave>(found - std::begin(kNames));
}

void Tone::play(const Note& note, Samples& samples) const {
    const double held = length_ > 0 ? length_ : note.seconds;
    const std::size_t start = toSamples(at_);
    const std::size_t count = toSamples(held + release_);
    samples.resize(std::max(samples.size(), start + count));

    // A seed made from the tone's own timing repeats the same noise for the same note, which lets
    // Track reuse a rendering.
    std::minstd_rand noise(static_cast<unsigned>(start + count));
    Filter lowpass, highpass;
    double cycles = 0, step = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        if (i % kControlPeriod == 0) {
            const double progress = time / (held + release_);
            const double hertz = sweepAt(hertz_, progress, note.hertz) * sweepAt(ratio_, progress, 1);
            // Vibrato depth counts in semitones, 12 to a doubling. The cap holds step to 0.45 at
            // most, so the two zones of smoothJump never overlap.
            step = std::min(hertz * std::exp2(wobble(vibrato_, time) / 12), kHighestHertz) / kSampleRate;
            lowpass.tune(sweepAt(lowpass_, progress, kHighestHertz), resonance_);
            highpass.tune(sweepAt(highpass_, progress, 20), resonance_);
        }
        const double level = envelope(time, held);
        // The modulator runs on the carrier's cycles, so fm_[0] is a frequency ratio and follows
        // every sweep. fm_[1] is a depth in radians, turned into cycles here, and fades with the
        // envelope.
        const double bend = fm_.empty() ? 0 : level * fm_[1] * std::sin(kTau * fm_[0] * cycles) / kTau;
        double value = wave_ == Wave::Noise ? 2.0 * static_cast<double>(noise()) / noise.max() - 1
                                            : oscillate(fraction(cycles + bend), step);
        // Left unwrapped, since wrapping would make the modulator jump whenever fm_[0] is not a
        // whole number.
        cycles += step;
        value = lowpass.pass(value).low;
        // A drive of 0 has to skip this step, as tanh(0) would silence the tone.
        if (drive_ > 0) value = std::tanh(value * drive_);
        value = highpass.pass(value).high;
        samples[start + i] += static_cast<float>(value * level * (1 + wobble(tremolo_, time)) * volume_);
    }
}

double Tone::oscillate(double phase, double step) const {
    const auto saw = [step](double at) { return 2 * at - 1 - smoothJump(at, step); };
    switch (wave_) {
        case Wave::Triangle:
            return 4 * std::abs(fraction(phase + 0.75) - 0.5) - 1;
        case Wave::Square:
            // Two saws set apart by duty_ cancel each other's slope and leave a pulse: at 0.25 it
            // is -0.5 for three quarters of the cycle and 1.5 for the rest, which averages 0.
            return saw(phase) - saw(fraction(phase + duty_));
        case Wave::Saw:
            return saw(phase);
        default:
            return std::sin(kTau * phase);
    }
}

double Tone::envelope(double time, double held) const {
    const double rise = std::min(time / attack_, 1.0);
    // Without a decay, sustain_ has no effect and the level stays at 1.
    const double fall =
        decay_ > 0 ? std::lerp(sustain_, 1.0, std::exp(-std::max(time - attack_, 0.0) / decay_)) : 1;
    // Stays at 1 until `held`, then falls to 0 over release_. Squared below, it is at a quarter
    // halfway through.
    const double fade = std::clamp(1 - (time - held) / release_, 0.0, 1.0);
    return rise * fall * fade * fade;
}

}  // namespace brakkon::pack
