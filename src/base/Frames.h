// The game's pace. It draws this many frames a second whatever the monitor does, and its animations, flights
// and drives count frames. Whoever reckons the game's time in milliseconds does it with these.
#pragma once

#include <cstdint>

namespace brakkon {

inline constexpr int kFramesPerSecond = 30;

// How long that many frames last, in whole milliseconds rounded up. The loop puts each frame at its share of
// a second rounded down to the millisecond, so a run of frames takes this long or a millisecond less.
constexpr std::int64_t millisOfFrames(std::int64_t frames) {
    return (frames * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
}

// How many whole frames have passed in that many milliseconds.
constexpr std::int64_t framesIn(std::int64_t millis) {
    return millis * kFramesPerSecond / 1000;
}

}  // namespace brakkon
