// The objects that missiles plant. Each explodes when and where the server says, and then shows the damage
// that has been reported for its owner.
#pragma once

#include "base/Signal.h"
#include "battle/Descent.h"
#include "battle/mines/IMine.h"
#include "battle/tank/Tank.h"

namespace brakkon {

class Mine : public IMine {
public:
    Mine(Tank& owner, std::string_view sprite, const WeaponData& weapon, const MineInfo& placement);

    bool checkMine(Point point) override;
    bool isGoingOff() const override { return label == "Explosion"; }

    Signal<> complete;

protected:
    void explosion() override;

    // Its owner. It leaves the battle with it, so while it is in the battle, this is never null.
    const WeakRef<Tank> tank;

private:
    void networkDamage();
    void explosionHandler();

    const WeaponData& wd_;
    // It has been stepped on, and waits for the server's answer.
    bool isCheck_ = false;
};

class DefaultMine final : public Mine {
public:
    using Mine::Mine;
};

// Marks where a bomb will come down. Only its owner sees it until then, and nobody can step on it.
class MiniNukeMine final : public Mine {
public:
    MiniNukeMine(Tank& owner, const WeaponData& weapon, const MineInfo& placement);

    bool checkMine(Point) override { return false; }
    bool isGoingOff() const override { return bomb_ || Mine::isGoingOff(); }
    void action(const ObjectActionInfo& notice) override;
    void render(VexelView& view) override;

private:
    void dropBomb(VexelView& view);

    Ref<GameObject> bomb_;
    Descent descent_;
};

}  // namespace brakkon
