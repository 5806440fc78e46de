// A tank of the lesson: it fires without asking a server, and cannot be driven out of sight or off the
// ground.
#pragma once

#include "battle/tank/Tank.h"

namespace brakkon {

class TutorialScene;

class TutorialTank final : public Tank {
public:
    TutorialTank(TutorialScene& scene, std::shared_ptr<const TankInfo> info);

    void fire(Aim aim, double power) override;
    bool canDriveTo(double x) const override;
    // Only the enemy is ever hurt, so this counts the shot as a hit.
    void addDamage(int num, bool isOnRight, const std::string& message) override;

private:
    double wordShift(std::size_t) const override { return 0; }
    // Puts up with a difference of less than one step.
    void followSlope() override;

    TutorialScene& scene_;
};

}  // namespace brakkon
