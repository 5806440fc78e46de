// The cloud of fading beads that a flying missile leaves behind it.
#pragma once

#include <vector>

#include "battle/GameObject.h"

namespace brakkon {

struct WeaponEffect;

class Trajectory : public GameObject {
public:
    explicit Trajectory(const WeaponEffect& we);

    // Adds one frame's beads where the missile is.
    void make(Point at, double heading);
    void render(VexelView& view) override;

private:
    struct TrajectoryInfo {
        ExPoint point;
        Point drift;
    };

    // Sets the number of beads and their spread.
    double particleLevel_;
    std::vector<TrajectoryInfo> particles_;
};

}  // namespace brakkon
