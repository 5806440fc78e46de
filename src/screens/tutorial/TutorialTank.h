// A tank of the lesson: it fires without asking a server, and cannot be driven out of sight or off the
// ground.
#pragma once

#include "battle/tank/Tank.h"

namespace brakkon {

class TutorialScene;

// A lesson tank's record, model, gauge and fall are those of a match's tank.
using TutorialTankInfo = TankInfo;
using TutorialTankData = TankData;
using TutorialControlUI = ControlUI;
using TutorialPhysics = TankPhysics;

class TutorialTank final : public Tank {
public:
    TutorialTank(TutorialScene& scene, std::shared_ptr<const TutorialTankInfo> info);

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
