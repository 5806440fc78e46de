// A tank's bar of four special weapons, 355 by 94, and the equipping of an item. A page's own panel derives
// from it and decides where and when the slots' offers are shown. Slots count from 1.
#pragma once

#include <array>
#include <vector>

#include "screens/lobby/common/ItemBtn.h"

namespace brakkon {

class JsonValue;

class WeaponSlots : public UILayer_Bytolbar {
public:
    static constexpr double kSlotPitch = 87;

protected:
    // Adds the bar.
    explicit WeaponSlots(Loadout tank);

    // Adds a slot's offer to this layer or to one of its children, from the top down.
    std::vector<Ref<ItemBtn>> addOffer(UILayer_Bytolbar& layer, int slot, Point top, double pitch);
    // What a touch on the button does: shows the item and, unless it is locked, marks and equips it.
    void choose(ItemBtn& button);

    virtual void onSlotTouched(int slot) = 0;
    virtual void showItem(const ItemBtn& button) = 0;

    const Loadout loadout;

private:
    struct Slot {
        Ref<SpriteElement> picture;
        Ref<SpriteElement> lock;
    };

    void addSlot(int slot);
    void drawEquipItem();
    void mark(int slot, const ItemData* item);
    void onEquipped(const JsonValue& answer);

    std::array<Slot, Loadout::kSlots> slots_;
    std::vector<WeakRef<ItemBtn>> buttons_;
    // An equip request is waiting for its answer.
    bool isSetting = false;
};

}  // namespace brakkon
