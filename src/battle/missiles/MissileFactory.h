// Makes the missile of the class that a weapon names.
#pragma once

#include "battle/missiles/Missile.h"

namespace brakkon {

Ref<Missile> makeMissileOf(Tank& shooter, std::string_view sprite, const WeaponData& weapon);

}  // namespace brakkon
