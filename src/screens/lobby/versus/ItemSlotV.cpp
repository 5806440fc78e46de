/*
 * Lays out the weapon slots with a column of items above each, and describes the item on show. The
 * constructor builds the columns and chooses the item equipped in slot 1. showItem() moves the
 * marker and fills the three labels, while updateIcons() brings the locks up to date after a level
 * change.
 */
#include "screens/lobby/versus/ItemSlotV.h"

#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"

namespace brakkon {
namespace {

// In the first column.
constexpr Point kColumn{8, -213};
constexpr Point kMarker{0, -213};
constexpr Point kTopItem{17, -197};
constexpr Point kLastEnergyMark{70, 76};
constexpr double kItemPitch = 71;
constexpr Point kEnergyMarkStep{13, 0};

constexpr Point kItemName{8, 100};
constexpr Point kRequirement{350, 101};
constexpr Point kDescription{8, 131};
constexpr std::uint32_t kWarningRed = 0xFF8A6B;

// Slots count from one: slot 1 is not shifted, and slot 3 is shifted by two pitches.
Point shiftOf(int slot) {
    return {WeaponSlots::kSlotPitch * (slot - 1), 0};
}

}  // namespace

ItemSlotV::ItemSlotV(std::shared_ptr<WebTankData> tankData) : WeaponSlots(Loadout(std::move(tankData))) {
    loadDirectly({"/ui/game/ready_slot_bg.spr", "/ui/game/select_slot.spr", "/ui/game/energy_stat.spr"});
    marker_ = add<SpriteElement>(kMarker, "select_slot");
    for (int slot = 1; slot <= Loadout::kSlots; ++slot) addColumn(slot);
    itemName_ = add<Label>(kItemName, "", lettering::block(18, Align::Left, lettering::kYellow));
    requirement_ = add<Label>(kRequirement, "", lettering::block(16, Align::Right, kWarningRed));
    description_ =
        add<Label>(kDescription, "", LabelStyle{.color = lettering::kWhite, .size = 16, .leading = 5});

    // The addresses are compared, so a button matches only if it refers to the very item object
    // that the loadout holds. showItem() writes to the marker and labels, which is why they are
    // made before this choice.
    for (const auto& button : columns_.front()) {
        if (&button->itemData == loadout.equipped(1)) choose(*button);
    }
}

void ItemSlotV::addColumn(int slot) {
    add<SpriteElement>(kColumn + shiftOf(slot), "ready_slot_bg");
    columns_.at(slot - 1) = addOffer(*this, slot, kTopItem + shiftOf(slot), kItemPitch);
    // An item costs as much energy as its slot's number.
    for (int mark = 0; mark < slot; ++mark)
        add<SpriteElement>(kLastEnergyMark + shiftOf(slot) - kEnergyMarkStep * mark, "energy_stat");
}

void ItemSlotV::updateIcons() {
    for (const auto& column : columns_) {
        for (const auto& button : column) {
            // Buttons without a visible lock are passed over, so a repeated call changes nothing
            // for them.
            if (!button->seLock->visble || loadout.isLocked(button->itemData)) continue;
            button->seLock->visble = false;
            // Only the last button of a column is chosen as its lock goes. Any other that unlocks
            // leaves the player's choice alone.
            if (button == column.back()) choose(*button);
        }
    }
}

void ItemSlotV::onSlotTouched(int slot) {
    marker_->moveTo(kMarker + shiftOf(slot));
}

void ItemSlotV::showItem(const ItemBtn& button) {
    const ItemData& item = button.itemData;
    onSlotTouched(button.selSlot);
    itemName_->setText(item.name);
    requirement_->setText(
        loadout.isLocked(item) ? "Lv." + std::to_string(item.unlockLevel) + " 이상 장착 가능" : "");
    description_->setText(item.description2);
}

}  // namespace brakkon
