// A pattern of notes played on an instrument, which is a handful of tones.
#pragma once

#include <vector>

#include "pack/Tone.h"

namespace brakkon::pack {

// Adds `sound` to `samples` from `start` on; they grow to hold it.
void mixInto(Samples& samples, const Samples& sound, std::size_t start, double volume);

class Track {
public:
    // With `loopBeats` above 0 the pattern repeats until then; otherwise it plays once.
    Track(const Element& track, double beatSeconds, double loopBeats);

    void play(Samples& samples) const;

private:
    struct Hit {
        double start;
        Note note;
        double volume;
    };

    std::vector<Tone> instrument_;
    std::vector<Hit> hits_;
};

}  // namespace brakkon::pack
