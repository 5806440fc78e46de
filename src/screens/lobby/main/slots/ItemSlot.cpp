/*
 * Keeps at most one picker open above the weapon slots. A touch on a slot disposes of the open
 * picker, then builds a new one unless the touch was on the picker's own slot. The item equipped
 * in that slot is described at once, and another when showItem is called for its button.
 */
#include "screens/lobby/main/slots/ItemSlot.h"

#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/common/SteadyElement.h"
#include "screens/lobby/main/slots/ItemToolTip.h"

namespace brakkon {
namespace {

// The picker stands on the first slot's corner.
constexpr Point kFirstPicker{5, 0};
constexpr Point kPanel{0, -206};
constexpr Point kTopButton{12, -195};
constexpr double kButtonPitch = 63;
constexpr Point kToolTip{86, -176};

}  // namespace

OpenSlot::OpenSlot(int slot) : slotNumber(slot) {
    loadDirectly({"/ui/main/item_open_slot.spr", "/ui/main/slot_over.spr"});
    add<SteadyElement>(kPanel, "item_open_slot");
    add<SpriteElement>({}, "slot_over");
}

OpenSlot::~OpenSlot() = default;

void OpenSlot::describe(const ItemData& item, const Loadout& loadout) {
    disposeAt(toolTip_);
    toolTip_ = add<ItemToolTip>(kToolTip, item, loadout);
}

void ItemSlot::onSlotTouched(int slot) {
    // Read before the reset below, which clears openSlot.
    const bool wasOpen = openSlot && openSlot->slotNumber == slot;
    disposeAndReset(openSlot);
    if (wasOpen) return;

    // Slots count from 1: slot 1 leaves the picker at x 5, and slot 3 moves it two pitches to the
    // right.
    openSlot = add<OpenSlot>(kFirstPicker + Point{kSlotPitch * (slot - 1), 0}, slot);
    for (const auto& button : addOffer(*openSlot, slot, kTopButton, kButtonPitch)) {
        // Compares addresses, so an equal copy of the equipped item would not match.
        if (&button->itemData == loadout.equipped(slot)) showItem(*button);
    }
}

void ItemSlot::showItem(const ItemBtn& button) {
    openSlot->describe(button.itemData, loadout);
}

}  // namespace brakkon
