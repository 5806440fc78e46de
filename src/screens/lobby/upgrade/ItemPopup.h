// What the player is told after an upgrade: each special weapon that the new level unlocks, or else the gain.
#pragma once

#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

struct ItemData;
struct WebTankData;

class ItemPopup final : public UILayer_Bytolbar {
public:
    // Of several that are stacked, only the lowest dims the page.
    explicit ItemPopup(const ItemData& itemData, bool isDimm = false);
};

// `upType` is the kind of the panel that has raised the tank.
void announceUpgrade(UILayer_Bytolbar& page, const WebTankData& tank, int upType);

}  // namespace brakkon
