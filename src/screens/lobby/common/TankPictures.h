// Which picture shows a tank: its plain one, its upgraded look, or the skin that it wears.
#pragma once

#include "engine/SpriteElement.h"

namespace brakkon {

struct TankInfoData;

// The sprite files of one size of picture.
struct TankPictures {
    // A skin that the catalogue lacks counts as none.
    Ref<SpriteElement> of(const TankInfoData& tank, int skin) const;

    const char* plain;
    const char* upgraded;
    const char* skinned;
};

}  // namespace brakkon
