// What a special weapon does, and the level that it needs.
#pragma once

#include "screens/lobby/common/Loadout.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class ItemToolTip final : public UILayer_Bytolbar {
public:
    ItemToolTip(const ItemData& item, const Loadout& loadout);
};

}  // namespace brakkon
