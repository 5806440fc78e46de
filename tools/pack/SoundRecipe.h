// A <sound>: tones and tracks mixed into an effect or a looping tune, written as MP3 data.
#pragma once

#include "pack/Recipe.h"
#include "pack/Track.h"

namespace brakkon::pack {

class SoundRecipe : public Recipe {
public:
    explicit SoundRecipe(const Element& sound);

    std::string fingerprint() const override { return fingerprint_; }
    std::string bytes() const override;
    std::vector<Strip> preview() const override;

    // Mono, scaled so that the loudest sample is the sound's `peak`.
    Samples mix() const;

private:
    void addEcho(Samples& samples) const;

    std::string fingerprint_;
    std::vector<Tone> tones_;
    std::vector<Track> tracks_;
    std::vector<double> echo_;  // Delay in seconds and feedback, or empty.
    double peak_;
    std::size_t loopLength_ = 0;
};

}  // namespace brakkon::pack
