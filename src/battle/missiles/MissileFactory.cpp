/*
 * Looks up a weapon's missile class in a table of build functions, one instance of build() for
 * each kind. The compiler fills the table from the kind list, so a kind's index is also its place
 * in the table.
 */
#include "battle/missiles/MissileFactory.h"

#include <array>
#include <utility>

#include "battle/missiles/CarpetMissiles.h"
#include "battle/missiles/EffectMissiles.h"
#include "battle/missiles/ExtraTrackMissiles.h"
#include "data/WeaponData.h"

namespace brakkon {
namespace {

template <class T>
Ref<Missile> build(Tank& shooter, std::string_view sprite, const WeaponData& weapon) {
    // Starting under "Missile" makes it fly as soon as it has a path.
    return make<T>(shooter, sprite, "Missile", weapon);
}

template <std::size_t... kinds>
constexpr auto buildersOf(std::index_sequence<kinds...>) {
    return std::array{&build<typename MissileOf<MissileKind::all()[kinds]>::type>...};
}

// One for each kind, in the order of the list.
constexpr auto kBuilders = buildersOf(std::make_index_sequence<MissileKind::kCount>());

}  // namespace

Ref<Missile> makeMissileOf(Tank& shooter, std::string_view sprite, const WeaponData& weapon) {
    return kBuilders[weapon.missile.index](shooter, sprite, weapon);
}

}  // namespace brakkon
