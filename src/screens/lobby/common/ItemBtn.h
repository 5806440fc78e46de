// One of the items that a weapon slot offers, 60 by 60, with its select mark and its lock.
#pragma once

#include "screens/lobby/common/Loadout.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class ItemBtn final : public UILayer_Bytolbar {
public:
    ItemBtn(const ItemData& item, int slot, const Loadout& loadout);

    const ItemData& itemData;
    const int selSlot;
    Ref<SpriteElement> seSel;
    // Shown if the item was locked when the button was built.
    Ref<SpriteElement> seLock;

    Signal<ItemBtn&> TOUCH_END_ITEM;
};

}  // namespace brakkon
