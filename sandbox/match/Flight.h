// A shell's way through the air. The points are those that the client computes for its animation, to the
// pixel, so that the shell is seen to land where the referee says.
#pragma once

#include <optional>
#include <vector>

#include "sandbox/match/Battlefield.h"

namespace brakkon::sandbox {

constexpr int kFullPower = 130;

struct Aim {
    // Degrees: 0 is to the right and 90 straight up.
    int angle = 0;
    int power = 0;
};

struct Track {
    int sequence = 0;
    Spot start;
    Aim aim;
};

// The points that the client computes for a shell's animation, one a pixel or so after the other, from the
// first after the start until a little beyond the map's sides or bottom. The wind is the turn's.
std::vector<Spot> pathOf(Spot start, Aim aim, int wind, int mapWidth, int mapHeight);

struct Flight {
    Flight(const Battlefield& field, Spot start, Aim aim);
    // A flight along the points of pathOf() that nothing stops: it ends where the client gives the shell up.
    explicit Flight(std::vector<Spot> path);
    // A flight along the points of pathOf() that ends at the point of that index, striking there or not.
    Flight(std::vector<Spot> path, std::size_t last, bool isStruck);

    // From the start to `end`.
    std::vector<Spot> points;
    // Where the shell strikes or, when it misses everything, where it leaves the map.
    Spot end;
    bool hasStruck = false;
    // The client stops a shell only when it is about to move sideways away from `end`. One that comes
    // straight down it flies through the ground.
    bool isSeenToEnd = false;
    // How long the client shows it flying, in its frames, and one more for the frame that shows the end.
    Millis duration = 0;
    // How many points the client's shell moves on in each frame.
    std::size_t stride = 1;
    // Of one that strikes: the index of the point at which the client shows it arrive, if it does. It is one
    // that the shell is drawn on, a multiple of the stride.
    std::optional<std::size_t> arrival;
};

// That aim, or the nearest whose landing the client shows.
Aim visibleAim(const Battlefield& field, Spot start, Aim aim);

// The aim that lands a shell nearest to the target, wind and ground considered.
Aim bestAim(const Battlefield& field, const Tank& shooter, const Tank& target);

}  // namespace brakkon::sandbox
