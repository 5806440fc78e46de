/*
 * Answers each question by looking up the tank anew, the support tank's record if one was given
 * and the profile otherwise, and joining it with the item and tank catalogues.
 */
#include "screens/lobby/common/Loadout.h"

#include <algorithm>

#include "data/TankInfoList.h"
#include "web/WebInfo.h"

namespace brakkon {

const WebTankOutfit& Loadout::tank() const {
    if (support_) return *support_;
    return webInfo().profile();
}

std::string Loadout::race() const {
    const TankInfoData* info = TankInfoList::getInstance().getTankInfoData(tank().TankId);
    return info ? info->tribe : "";
}

const ItemData* Loadout::equipped(int slot) const {
    return ItemList::getInstance().getItemInfo(tank().gameItem(slot));
}

ItemList::Items Loadout::offer(int slot) const {
    ItemList::Items items = ItemList::getInstance().getTribeItem(race())[slot];
    std::ranges::stable_sort(items, std::greater{}, &ItemData::equipIndex);
    // Only ever shortens: resizing a list of 2 to 3 would add an empty entry.
    items.resize(std::min(items.size(), kOffers));
    return items;
}

bool Loadout::isLocked(const ItemData& item) const {
    // With an unlockLevel of 5, level 4 is locked and level 5 is not.
    return tank().Level() < item.unlockLevel;
}

std::string Loadout::pictureOf(const ItemData& item) const {
    return item.pictureFor(race());
}

}  // namespace brakkon
