// The main page's weapon slots. Touching one opens a picker above it, with the items that it offers.
#pragma once

#include "screens/lobby/common/WeaponSlots.h"

namespace brakkon {

class ItemToolTip;

// The picker of one slot: a panel for its buttons, and the tooltip beside them.
class OpenSlot final : public UILayer_Bytolbar {
public:
    explicit OpenSlot(int slot);
    ~OpenSlot() override;

    void describe(const ItemData& item, const Loadout& loadout);

    const int slotNumber;

private:
    Ref<ItemToolTip> toolTip_;
};

class ItemSlot final : public WeaponSlots {
public:
    ItemSlot() : WeaponSlots(Loadout()) {}

    // Null while no picker is open.
    Ref<OpenSlot> openSlot;

private:
    void onSlotTouched(int slot) override;
    void showItem(const ItemBtn& button) override;
};

}  // namespace brakkon
