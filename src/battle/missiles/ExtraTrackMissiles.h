// The missiles whose shot goes on after they have landed, with tracks or objects that the server adds.
#pragma once

#include "battle/missiles/LeadMissile.h"

namespace brakkon {

// A lead throws children of its own class, each along a track of its extra-shot notice.
class ScatterMissile : public LeadMissile {
public:
    using LeadMissile::LeadMissile;

protected:
    void scatter(const ExtraShotInfo& notice);
    virtual Ref<Missile> makeChild() = 0;
};

// Stands as a volcano while its lava flies.
class VolcanoMissile final : public ScatterMissile {
public:
    using ScatterMissile::ScatterMissile;

private:
    bool isFlying() const override { return label == "SubMissile" || ScatterMissile::isFlying(); }
    void startHitProcess(Point at) override;
    void networkDamage() override { applyOwnHits(); }
    Ref<Missile> makeChild() override;
};
template <>
struct MissileOf<"VolcanoMissile"> : std::type_identity<VolcanoMissile> {};

// Throws mines, which explode where they land or stay there.
class TickerMissile final : public ScatterMissile {
public:
    using ScatterMissile::ScatterMissile;

private:
    void startHitProcess(Point at) override;
    Ref<Missile> makeChild() override;
    void plant();
};
template <>
struct MissileOf<"TickerMissile"> : std::type_identity<TickerMissile> {};

// Bursts and flies on, for as long as the server has another track for it.
class PoisionBomberMissile final : public Missile {
public:
    using Missile::Missile;

private:
    void startHitProcess(Point at) override;
    void networkDamage() override { applyOwnHits(); }
};
template <>
struct MissileOf<"PoisionBomberMissile"> : std::type_identity<PoisionBomberMissile> {};

// Plants the marks for nukes, unseen by the other player.
class MiniNukeMissile final : public Missile {
public:
    MiniNukeMissile(Tank& shooter, std::string_view sprite, std::string firstLabel, const WeaponData& weapon);

private:
    void startHitProcess(Point at) override;
};
template <>
struct MissileOf<"MiniNukeMissile"> : std::type_identity<MiniNukeMissile> {};

}  // namespace brakkon
