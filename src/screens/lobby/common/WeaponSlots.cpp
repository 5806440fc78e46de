/*
 * Shows what the slots of a loadout hold and lets the player change it with the buttons that
 * addOffer() puts on a given layer. A chosen button is marked at once, before the web service
 * answers; onEquipped() then redraws slots and marks from the store, so a refused choice loses its
 * mark again.
 */
#include "screens/lobby/common/WeaponSlots.h"

#include "screens/lobby/common/Sprites.h"
#include "ui/MsgBox.h"
#include "web/Web.h"

namespace brakkon {
namespace {

// In the first slot.
constexpr Point kTouchArea{3, 0};
constexpr Point kPicture{17, 16};
constexpr Point kLock{33, 33};

}  // namespace

WeaponSlots::WeaponSlots(Loadout tank) : loadout(std::move(tank)) {
    loadDirectly({"/ui/main/itemslot.spr", "/ui/game/item.spr", "/ui/main/item_empty_btn.spr",
                  "/ui/main/icon_lock.spr"});
    add<SpriteElement>({}, "itemslot");
    for (int slot = 1; slot <= Loadout::kSlots; ++slot) addSlot(slot);
    drawEquipItem();
}

void WeaponSlots::addSlot(int slot) {
    // Slot 3 stands two pitches to the right of slot 1. Slots count from 1, but slots_ from 0.
    const Point shift{kSlotPitch * (slot - 1), 0};
    slots_[slot - 1] = {add<SpriteElement>(kPicture + shift, "item"),
                        add<SpriteElement>(kLock + shift, "icon_lock")};
    const auto area =
        addButton(kTouchArea + shift, "item_empty_btn", {this, [this, slot] { onSlotTouched(slot); }});
    area->name = std::to_string(slot - 1);
    area->soundType = SoundType::Item;
}

std::vector<Ref<ItemBtn>> WeaponSlots::addOffer(UILayer_Bytolbar& layer, int slot, Point top, double pitch) {
    // Drops the entries of earlier offers whose buttons are gone before new ones join.
    std::erase_if(buttons_, std::logical_not{});
    std::vector<Ref<ItemBtn>> offer;
    for (const ItemData* item : loadout.offer(slot)) {
        offer.push_back(layer.add<ItemBtn>(top, *item, slot, loadout));
        offer.back()->TOUCH_END_ITEM.connect(this, &WeaponSlots::choose);
        buttons_.emplace_back(offer.back());
        top.y += pitch;
    }
    return offer;
}

void WeaponSlots::choose(ItemBtn& button) {
    showItem(button);
    // A locked item has been shown by now, but is neither marked nor sent.
    if (loadout.isLocked(button.itemData)) return;
    mark(button.selSlot, &button.itemData);
    // While one request is under way, a further choice only moves the mark; the redraw after the
    // answer sets it by the store.
    if (std::exchange(isSetting, true)) return;
    web().addHandlerOnce(Web::SETITEMEQUIP, this, &WeaponSlots::onEquipped);
    web().req_SETITEMEQUIP(button.itemData.seq, button.selSlot, loadout.isSupport());
}

void WeaponSlots::onEquipped(const JsonValue& answer) {
    // Cleared for an error answer too, or no later choice would be sent.
    isSetting = false;
    if (!isSuccess(answer)) MsgBox::open(page(), errorText(answer));
    drawEquipItem();
}

void WeaponSlots::drawEquipItem() {
    for (int slot = 1; slot <= Loadout::kSlots; ++slot) {
        const ItemData* item = loadout.equipped(slot);
        const auto& [picture, lock] = slots_[slot - 1];
        picture->visble = item != nullptr;
        lock->visble = item == nullptr;
        if (item) picture->setLabel(loadout.pictureOf(*item));
        mark(slot, item);
    }
}

void WeaponSlots::mark(int slot, const ItemData* item) {
    for (const auto& button : buttons_) {
        // Compares addresses, so both sides must refer to the same catalogue record. A null item
        // matches no button and clears the slot's marks.
        if (button && button->selSlot == slot) button->seSel->visble = &button->itemData == item;
    }
}

}  // namespace brakkon
