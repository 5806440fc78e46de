// The small emblem of a race.
#pragma once

#include <string_view>

#include "base/Text.h"
#include "engine/SpriteElement.h"

namespace brakkon {

class RaceIcon final : public SpriteElement {
public:
    // The race's name may be in any case.
    explicit RaceIcon(std::string_view race) : SpriteElement("icon_race_s", labelOf(race)) {}

    static std::string labelOf(std::string_view race) { return "icon_race_" + toLowerAscii(race) + "_s"; }
};

}  // namespace brakkon
