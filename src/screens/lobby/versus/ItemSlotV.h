// The versus page's special weapons: the bar of four slots, all that each slot offers in a column above it,
// and a description of the item that was touched last.
#pragma once

#include "engine/Label.h"
#include "screens/lobby/common/WeaponSlots.h"

namespace brakkon {

class ItemSlotV final : public WeaponSlots {
public:
    // Without a support tank's row, for the main tank.
    explicit ItemSlotV(std::shared_ptr<WebTankData> tankData = nullptr);

    // After an upgrade: lifts the locks that the new level has passed, and fills a slot that has just opened.
    void updateIcons();

private:
    void addColumn(int slot);
    void onSlotTouched(int slot) override;
    void showItem(const ItemBtn& button) override;

    std::array<std::vector<Ref<ItemBtn>>, Loadout::kSlots> columns_;
    Ref<SpriteElement> marker_;
    Ref<Label> itemName_;
    Ref<Label> requirement_;
    Ref<Label> description_;
};

}  // namespace brakkon
