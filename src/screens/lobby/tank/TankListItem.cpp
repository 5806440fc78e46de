/*
 * Shows one tank and reports touches on it, leaving the consequences to whoever listens. The
 * constructor creates all the elements once, and update then switches labels and visibility, so a
 * slot can be handed a different tank without being rebuilt. The selection mark is separate: it
 * changes through onActivation and offActivation, and update leaves it alone.
 */
#include "screens/lobby/tank/TankListItem.h"

#include "data/TankInfoData.h"
#include "screens/lobby/common/Sprites.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

// Serves both as the list of special tanks and as the source of their labels, so a new entry here
// is enough to make a tank special.
constexpr struct {
    int id;
    const char* subscript;
} kSpecialTanks[] = {{13, "Delver"},     {43, "Strider"},  {73, "Skorpid"},
                     {14, "Widowmaker"}, {44, "DualDrop"}, {74, "Malinger"}};

constexpr Point kFeet{58, 92};
constexpr Point kMainMark{82, 4};
constexpr Point kSubscript{0, 90};
constexpr Point kNewText{4, 4};
constexpr double kComingAlpha = 0.5;

const char* subscriptOf(int id) {
    for (const auto& special : kSpecialTanks) {
        if (special.id == id) return special.subscript;
    }
    return nullptr;
}

}  // namespace

bool isSpecialTank(int id) {
    // A tank is special if it has an entry in the table: 43 has one, 42 has none.
    return subscriptOf(id) != nullptr;
}

TankListItem::TankListItem(TankInfoData& data, int equipTankId) {
    loadDirectly({"/ui/main/icon_select.spr", "/ui/tankchange/tankchange_slot.spr",
                  "/ui/game/tank_thumnail.spr", "/ui/tankchange/tankslot_select.spr",
                  "/ui/tankchange/coming_soon.spr", "/ui/tankchange/icon_text.spr",
                  "/ui/event/tank_subscript.spr"});
    frame_ = addButton({}, "tankchange_slot", {this, &TankListItem::onTouched});
    frame_->hasOverLabel = false;
    frame_->soundType = SoundType::Item;
    thumbnail_ = add<SpriteElement>(kFeet, "tank_thumnail");
    selection_ = add<SpriteElement>({}, "tankslot_select");
    mainMark_ = add<SpriteElement>(kMainMark, "icon_select");
    subscript_ = add<SpriteElement>(kSubscript, "tank_subscript");
    newText_ = add<SpriteElement>(kNewText, "icon_text");
    comingSoon_ = add<SpriteElement>({}, "coming_soon");
    // Hides the mark at the start, since update does not touch it.
    offActivation();
    update(data, equipTankId);
}

void TankListItem::update(TankInfoData& data, int equipTankId) {
    // Kept as a pointer for onTouched, so the data must outlive its use by this slot.
    tank_ = &data;
    const bool isComing = data.mark == "notyet";
    const bool isOwned = webInfo().getWebTankData(data.id) != nullptr;
    // A tank marked "notyet" can't be touched, and is shown faded under the coming-soon sign.
    frame_->enable = !isComing;
    frame_->setLabel(isOwned ? "DEFAULT" : "OFF");
    thumbnail_->setLabel(data.fileName);
    thumbnail_->alpha = isComing ? kComingAlpha : 1;
    comingSoon_->visble = isComing;
    mainMark_->visble = data.id == equipTankId;
    // Both are for special tanks that the player lacks: 43 shows them until it is owned, then they
    // vanish.
    subscript_->visble = newText_->visble = !isOwned && isSpecialTank(data.id);
    // The condition matters, because subscriptOf returns null for an ordinary tank.
    if (subscript_->visble) subscript_->setLabel(subscriptOf(data.id));
}

void TankListItem::onTouched() {
    Touch_TankItem.emit(*tank_);
}

}  // namespace brakkon
