/*
 * Shows one item for one slot, with its marks for equipped and locked taken from the loadout at
 * construction. A tap is passed on with the button itself, so the listener can read the item and
 * slot from it.
 */
#include "screens/lobby/common/ItemBtn.h"

#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/common/SteadyElement.h"

namespace brakkon {
namespace {

constexpr Point kSelectMark{37, 0};
constexpr Point kLock{39, 33};

}  // namespace

ItemBtn::ItemBtn(const ItemData& item, int slot, const Loadout& loadout) : itemData(item), selSlot(slot) {
    loadDirectly({"/ui/main/icon_select.spr", "/ui/main/icon_lock.spr"});
    const auto picture = add<SteadyElement>({}, "item", loadout.pictureOf(item));
    picture->soundType = SoundType::Item;
    picture->touchEnd.connect(this, [this] { TOUCH_END_ITEM.emit(*this); });
    seSel = add<SpriteElement>(kSelectMark, "icon_select");
    // Compares addresses, not contents: the item must be the very object that the loadout refers
    // to, as a copy would never be marked.
    seSel->visble = loadout.equipped(slot) == &item;
    seLock = add<SpriteElement>(kLock, "icon_lock");
    seLock->visble = loadout.isLocked(item);
}

}  // namespace brakkon
