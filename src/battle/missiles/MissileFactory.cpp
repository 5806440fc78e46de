#include "battle/missiles/MissileFactory.h"

#include <algorithm>

#include "battle/missiles/CarpetMissiles.h"
#include "battle/missiles/EffectMissiles.h"
#include "battle/missiles/ExtraTrackMissiles.h"
#include "data/WeaponData.h"

namespace brakkon {
namespace {

template <class T>
Ref<Missile> build(Tank& shooter, std::string_view sprite, const WeaponData& weapon) {
    return make<T>(shooter, sprite, "Missile", weapon);
}

struct Kind {
    MissileClass name;
    decltype(&build<DefaultMissile>) make;
};

// A class that is not listed flies as the first.
constexpr Kind kKinds[] = {
    {MissileClass::DefaultMissile, build<DefaultMissile>},
    {MissileClass::DelverMissile, build<DelverMissile>},
    {MissileClass::UpperAttackMissile, build<UpperAttackMissile>},
    {MissileClass::StriderMissile, build<StriderMissile>},
    {MissileClass::DualDropMissile, build<DualDropMissile>},
    {MissileClass::TickerMissile, build<TickerMissile>},
    {MissileClass::MiniNukeMissile, build<MiniNukeMissile>},
    {MissileClass::CarpetBombingMissile, build<CarpetBombingMissile>},
    {MissileClass::PhotonTorrentMissile, build<PhotonTorrentMissile>},
    {MissileClass::GuidedAmblishMissile, build<GuidedAmblishMissile>},
    {MissileClass::TeleportMissile, build<TeleportMissile>},
    {MissileClass::DrainMissile, build<DrainMissile>},
    {MissileClass::PoisionBomberMissile, build<PoisionBomberMissile>},
    {MissileClass::PinpointedBombMissile, build<PinpointedBombMissile>},
    {MissileClass::VolcanoMissile, build<VolcanoMissile>},
};

}  // namespace

Ref<Missile> makeMissileOf(Tank& shooter, std::string_view sprite, const WeaponData& weapon) {
    const Kind* kind = std::ranges::find(kKinds, weapon.missile, &Kind::name);
    return (kind == std::end(kKinds) ? kKinds[0] : *kind).make(shooter, sprite, weapon);
}

}  // namespace brakkon
