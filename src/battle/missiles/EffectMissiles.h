// The missiles whose impact has an effect of its own. Each ends when that effect is over.
#pragma once

#include "battle/RowTimer.h"
#include "battle/missiles/Missile.h"

namespace brakkon {

// Digs a chain of explosions, one for each of the weapon's explosion rows. It is itself the last of them.
class DelverMissile final : public Missile {
public:
    using Missile::Missile;

private:
    void startHitProcess(Point at) override;
    void dig(std::size_t row, Point impact);
    void onDispose() override;

    RowTimer timer_;
};
template <>
struct MissileOf<"DelverMissile"> : std::type_identity<DelverMissile> {};

// Hovers where the server reports that it has found a target, and then dives onto that.
class GuidedAmblishMissile final : public Missile {
public:
    using Missile::Missile;

private:
    void startHitProcess(Point at) override;
    void explosionNetwork() override;
    void detect();
    // There is at least one record.
    const ExpInfo& target() const;
};
template <>
struct MissileOf<"GuidedAmblishMissile"> : std::type_identity<GuidedAmblishMissile> {};

// Moves the shooter, and pulls other tanks to where it stood.
class TeleportMissile final : public Missile {
public:
    using Missile::Missile;

    void hitPoint(Point at) override;

private:
    void moveTanks();
    void arrive();
};
template <>
struct MissileOf<"TeleportMissile"> : std::type_identity<TeleportMissile> {};

// After its explosion, a drop of blood flies from the drained tank and heals the shooter.
class DrainMissile final : public Missile {
public:
    using Missile::Missile;

private:
    void explosionEndHandler() override;
    void burst();
    void heal();

    DrainHPInfo di_;
    Ref<GameObject> drop_;
};
template <>
struct MissileOf<"DrainMissile"> : std::type_identity<DrainMissile> {};

}  // namespace brakkon
