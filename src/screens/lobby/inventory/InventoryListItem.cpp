/*
 * Draws one skin's slot: its picture, the selection frame, the mark of a mounted skin and up to
 * two abilities. The constructor creates the elements once, and update() then only switches and
 * relabels them. The row is a shared record, so changes that the page makes to it appear at the
 * next update().
 */
#include "screens/lobby/inventory/InventoryListItem.h"

#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"

namespace brakkon {
namespace {

constexpr std::array kAbilityIcons{"icon_a_power_s", "icon_a_hp_s", "icon_a_defense_s"};
constexpr struct {
    Point icon;
    Point value;
} kAbilityPlaces[] = {{{54, 5}, {73, 19}}, {{93, 5}, {110, 19}}};
// Lies over the second ability's place, which is why update() hides the abilities of a mounted
// skin.
constexpr Point kMountedMark{97, 5};

}  // namespace

InventoryListItem::InventoryListItem(SkinRow ivData)
    : ListRow("inventory_slot", "OFF"), row(std::move(ivData)) {
    loadDirectly({"/ui/inventory/inventory_slot.spr", "/ui/inventory/inventory_select.spr",
                  "/ui/common/icon_ablility_S.spr", "/ui/main/icon_select.spr",
                  "/ui/common/skin_thumnail_s.spr", "/ui/game/tank_thumnail_5s.spr"});
    uiBg->soundType = SoundType::Item;
    uiBg->touchEnd.connect(this, [this](const TouchEvent& event) { released.emit(event.viewPoint()); });
    selection_ = add<SpriteElement>({}, "inventory_select");
    // A skin without a label gets no picture, and its slot shows only the background and the
    // marks.
    if (const SkinLook look = lookOf(*row); !look.label.empty())
        add<SpriteElement>({}, look.sprite, look.label);
    mountedMark_ = add<SpriteElement>(kMountedMark, "icon_select");
    for (std::size_t i = 0; i < abilities_.size(); ++i) {
        abilities_[i] = {add<SpriteElement>(kAbilityPlaces[i].icon, "icon_ablility_S"),
                         add<Label>(kAbilityPlaces[i].value, "", lettering::block(15))};
    }
    deactivate();
    update();
}

void InventoryListItem::update() {
    uiBg->show(isOwned(*row) ? "DEFAULT" : "OFF");
    mountedMark_->visble = isOwned(*row) && isOnMainTank(*row);
    const auto shown = shownAbilities(*row);
    for (std::size_t i = 0; i < abilities_.size(); ++i) {
        const auto& [icon, value] = abilities_[i];
        // With one ability only the first pair is shown; on a mounted skin neither is.
        icon->visble = value->visble = i < shown.size() && !mountedMark_->visble;
        if (!icon->visble) continue;
        // The ability's type is the index, so type 1 gives "icon_a_hp_s"; at() throws for a type
        // outside 0 to 2.
        icon->setLabel(kAbilityIcons.at(static_cast<std::size_t>(shown[i].type)));
        value->setText(std::to_string(shown[i].value));
    }
}

}  // namespace brakkon
