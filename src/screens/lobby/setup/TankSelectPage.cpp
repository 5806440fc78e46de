/*
 * Offers the two tanks of the pilot stored in webInfo() and stores the chosen one there for the ID
 * card. Once the sprites are loaded, build adds the empty picture and card and both slots, then
 * calls choose to fill them. A touch on a slot goes through choose as well. Tanks are looked up
 * through the pilot each time, so a different pilot brings different tanks.
 */
#include "screens/lobby/setup/TankSelectPage.h"

#include "data/AvataList.h"
#include "data/TankInfoList.h"
#include "panels/Lettering.h"
#include "screens/lobby/setup/CharSelectPage.h"
#include "screens/lobby/setup/LicensePage.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr Point kTankFeet{190, 318};
constexpr int kTextSize = 18;
// From the card.
constexpr Point kWeaponFrame{18, 195};
constexpr Point kWeapon{26, 203};
constexpr Point kWeaponTitle{101, 198};
constexpr Point kWeaponDescription{102, 224};
constexpr LabelStyle kWeaponStyle{.color = lettering::kWhite, .size = 17, .leading = 4};

// Slot 1 stands at index 0 and slot 2 at index 1, hence the `slot - 1` where they are read.
constexpr std::array<Point, 2> kSlots{{{254, 386}, {406, 386}}};
constexpr Point kSlotFeet{70, 77};

// Null without a chosen pilot, which callers must check. Slot 1 gives the first tank and any other
// number the second.
const TankInfoData* tankOf(int slot) {
    const AvataData* avatar = webInfo().selAvatarData;
    if (!avatar) return nullptr;
    return TankInfoList::getInstance().getTankInfoData(slot == 1 ? avatar->tank1id : avatar->tank2id);
}

}  // namespace

TankSelectPage::TankSelectPage() {
    load({"/ui/tank_select/tank_fff.spr", "/ui/tank_select/tank_B.spr", "/ui/game/tank_thumnail.spr",
          "/ui/common/basic_weapon.spr", "/ui/tank_select/slot_bw.spr", "/ui/tank_select/tankselect_slot.spr",
          "/ui/tank_select/tank_select_over.spr"});
}

void TankSelectPage::build() {
    addScenery();
    addFrame(2);
    add<SpriteElement>(kTankFeet, "tank_fff");
    picture_ = add<SpriteElement>(kTankFeet, "tank_B");

    card_ = add<SetupCard>(SetupCard::kPosition, kTextSize);
    card_->add<Label>(kWeaponTitle, "기본무기", lettering::block(18, Align::Left, lettering::kCyan));
    card_->add<SpriteElement>(kWeaponFrame, "slot_bw");
    weapon_ = card_->add<SpriteElement>(kWeapon, "basic_weapon");
    weaponDescription_ = card_->add<Label>(kWeaponDescription, "", kWeaponStyle);

    addSlot(1);
    addSlot(2);
    // Its position here is provisional; choose moves it onto the corner of the chosen slot.
    selection_ = add<SpriteElement>({}, "tank_select_over");
    addNextButton({this, [this] { sv.changeScene(make<LicensePage>()); }});
    addBackButton({this, [this] { sv.changeScene(make<CharSelectPage>()); }});
    // Keeps slot 2 for a player who returns to this page, and turns any other value into 1. It
    // also refreshes selTankInfo, which may still belong to the pilot chosen before. It comes last
    // because choose needs the elements above.
    choose(webInfo().selTank == 2 ? 2 : 1);
}

void TankSelectPage::addSlot(int slot) {
    const auto button =
        addButton(kSlots.at(slot - 1), "tankselect_slot", {this, [this, slot] { choose(slot); }});
    button->name = std::to_string(slot);
    button->hasOverLabel = false;
    // A slot whose tank is not found stays on the page as a button without a picture.
    if (const TankInfoData* tank = tankOf(slot))
        addOn<SpriteElement>(button, kSlotFeet, "tank_thumnail", tank->fileName);
}

void TankSelectPage::choose(int slot) {
    const TankInfoData* tank = tankOf(slot);
    // Leaves before anything is stored or shown, so the earlier choice and the page stay as they
    // are.
    if (!tank) return;
    webInfo().selTank = slot;
    webInfo().selTankInfo = tank;

    selection_->moveTo(kSlots.at(slot - 1));
    picture_->setLabel(tank->fileName);
    card_->show(race(), tank->tankName, tank->description);
    weapon_->setLabel(tank->weapon);
    weaponDescription_->setText(tank->weaponDescription);
}

}  // namespace brakkon
