// A tank of a match: it tells the server what the player does with it, and has a slot in the display.
#pragma once

#include "battle/tank/Tank.h"

namespace brakkon {

class UserSlot;

class DefaultTank final : public Tank {
public:
    DefaultTank(BattleScene& scene, std::shared_ptr<const TankInfo> info, Ref<UserSlot> slot);
    ~DefaultTank() override;

    void fire(Aim aim, double power) override;
    void reportPosition(Point at) override;
    void setHp(int hp) override;

    // The server counts it as dead.
    void destroy();

    const Ref<UserSlot> userSlot;
};

}  // namespace brakkon
