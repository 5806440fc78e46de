// One voice of the synthesiser: an oscillator or noise, through an envelope and two sweeping filters.
#pragma once

#include <vector>

#include "pack/Element.h"

namespace brakkon::pack {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

std::size_t toSamples(double seconds);

// What a track asks a tone to play. A tone outside a track plays the default.
struct Note {
    double hertz = 440;
    double seconds = 0.2;

    auto operator<=>(const Note&) const = default;
};

class Tone {
public:
    explicit Tone(const Element& tone);

    // Adds the tone to `samples`, which grow to hold it.
    void play(const Note& note, Samples& samples) const;

private:
    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    static Wave waveOf(const Element& tone);
    double oscillate(double phase, double step) const;
    double envelope(double time, double held) const;

    Wave wave_;
    std::vector<double> hertz_, ratio_, lowpass_,
        highpass_;                                // Sweeps: evenly spaced values over the tone's time.
    std::vector<double> vibrato_, tremolo_, fm_;  // Each a pair, or empty.
    double at_, length_, attack_, decay_, sustain_, release_, volume_, duty_, resonance_, drive_;
};

}  // namespace brakkon::pack
