/*
 * Unrolls a text pattern into timed hits and mixes them into a buffer. The constructor resolves
 * repeats, ties, chords and pitches, so play only has to render and place sounds. Each distinct
 * note is rendered once by all tones of the instrument and then added wherever a hit asks for it.
 */
#include "pack/Track.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "pack/Words.h"

namespace brakkon::pack {
namespace {

constexpr double kMostBeats = 1024;
constexpr double kSoftHit = 0.5;

// "C4", "F#3" or "Bb5" in semitones above A4; the drum hits "x" and "o" are A4 itself.
double semitonesOf(std::string_view name) {
    // A letter's index is its semitone above C, with dots for the black keys. "C4" gives 0 - 9 =
    // -9, and "Bb5" gives 12 + 11 - 9 - 1 = 13.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    if (name == "x" || name == "o") return 0;
    const auto degree = kScale.find(name.front());
    if (degree == kScale.npos || name.size() < 2)
        throw ValueError('\'' + std::string(name) + "' is not a note");
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const double octave = toNumber(name.substr(accidental ? 2 : 1));
    return 12 * (octave - 4) + static_cast<double>(degree) - static_cast<double>(kScale.find('A')) +
           accidental;
}

}  // namespace

void mixInto(Samples& samples, const Samples& sound, std::size_t start, double volume) {
    samples.resize(std::max(samples.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i)
        samples[start + i] += sound[i] * static_cast<float>(volume);
}

Track::Track(const Element& track, double beatSeconds, double loopBeats)
    : instrument_(track.children.begin(), track.children.end()) {
    track.allowOnly({"notes", "step", "from", "until", "transpose", "gate", "volume"});
    const auto steps = split(track.require("notes"), " |");
    if (steps.empty()) track.fail("a <track> needs notes");
    const double step = track.number("step", 0.5, 0.01, kMostBeats);
    const double from = track.number("from", 0, 0, kMostBeats);
    const double once = from + step * static_cast<double>(steps.size());
    const double until = track.number("until", loopBeats > 0 ? loopBeats : once, 0, kMostBeats);
    const double gate = track.number("gate", 0.9, 0.01, 8);

    // Zero or negative when `until` does not lie beyond `from`; the track then has no hits.
    const auto count = std::lround((until - from) / step);
    const auto stepAt = [&](long index) -> auto& {
        return steps[static_cast<std::size_t>(index) % steps.size()];
    };
    for (long i = 0; i < count; ++i) {
        if (stepAt(i) == "." || stepAt(i) == "-") continue;
        // Ties are looked up through stepAt, so a note at the pattern's end can be held by a "-"
        // at its start. "C4 - E4 ." with steps of 0.5, beats of 0.5 s and gate 0.9 holds C4 for 2
        // * 0.5 * 0.5 * 0.9 = 0.45 s.
        long length = 1;
        while (i + length < count && stepAt(i + length) == "-") ++length;
        for (const std::string& name : split(stepAt(i), "+")) {
            const double pitch =
                track.blame([&] { return semitonesOf(name); }) + track.number("transpose", 0);
            const Note note{Note().hertz * std::exp2(pitch / 12),
                            static_cast<double>(length) * step * beatSeconds * gate};
            const double start = (from + static_cast<double>(i) * step) * beatSeconds;
            hits_.push_back({start, note, track.number("volume", 1) * (name == "o" ? kSoftHit : 1)});
        }
    }
}

void Track::play(Samples& samples) const {
    std::map<Note, Samples> played;
    for (const Hit& hit : hits_) {
        // Volume is not part of the key, so "x" and "o" share one rendering and differ only in the
        // mix.
        const auto [entry, isNew] = played.try_emplace(hit.note);
        if (isNew) {
            for (const Tone& tone : instrument_) tone.play(hit.note, entry->second);
        }
        mixInto(samples, entry->second, toSamples(hit.start), hit.volume);
    }
}

}  // namespace brakkon::pack
