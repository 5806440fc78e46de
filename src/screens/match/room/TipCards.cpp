/*
 * Fills three kinds of card for the waiting room. Each constructor first loads sprite files and
 * then adds the elements that name them. The tank and item cards draw a random entry from their
 * catalogue and stay empty when they get none, while the picture card shows the one file it is
 * given and frees it when disposed.
 */
#include "screens/match/room/TipCards.h"

#include <array>

#include "data/ItemList.h"
#include "data/TankInfoList.h"
#include "engine/ArrayUtil.h"
#include "engine/SpriteManager.h"
#include "panels/Lettering.h"
#include "panels/RaceIcon.h"
#include "platform/Platform.h"
#include "platform/Random.h"

namespace brakkon {
namespace {

constexpr Point kTank{112, 110};
constexpr double kTankScale = 1.5;
constexpr Point kTankName{196, 36};
constexpr Point kTankRace{198, 58};
constexpr Point kTankRaceWord{226, 71};
constexpr Point kTankSlot{352, 18};
constexpr Point kTankText{16, 112};

constexpr Point kItemSlot{20, 46};
constexpr Point kItemName{102, 44};
constexpr Point kItemLevel{424, 45};
constexpr Point kItemText{102, 68};

// Counted from the slot's corner, so the tank card's weapon icon lands at {358, 24}.
constexpr Point kIconInSlot{6, 6};

// Each race has an icon of its own for this item.
constexpr int kTeleportShot = 12;
// Joined to the item's label, so the item sheet has to hold a label for each suffix.
constexpr std::array kRaceSuffixes{"Earth", "Pluto", "Guardians"};

void loadFiles(std::initializer_list<const char*> files) {
    for (const char* file : files) SpriteManager::getInstance().direct(file);
}

void addSlot(DisplayGroup& card, Point position, const std::string& sprite, const std::string& label) {
    card.add<SpriteElement>(position, "tip_slot");
    card.add<SpriteElement>(position + kIconInSlot, sprite, label);
}

}  // namespace

TankTip::TankTip() {
    loadFiles({"/ui/tip/tip_tank_bg.spr", "/ui/tip/tip_slot.spr", "/ui/common/basic_weapon.spr",
               "/ui/game/tank_thumnail.spr"});
    const TankInfoData* tank = TankInfoList::getInstance().getRandomTankInfoData();
    // The card is then a group without children, not even a background.
    if (!tank) return;

    add<SpriteElement>({}, "tip_tank_bg");
    // Labels in the thumbnail sheet end in an underscore and those of the weapon icons do not,
    // though both come from the same field.
    const auto picture = add<SpriteElement>(kTank, "tank_thumnail", tank->weapon + "_");
    picture->scaleX = picture->scaleY = kTankScale;
    addSlot(*this, kTankSlot, "basic_weapon", tank->weapon);
    add<Label>(kTankName, tank->tankName, lettering::line(25, Align::Left, lettering::kYellow));
    add<RaceIcon>(kTankRace, tank->tribe);
    add<Label>(kTankRaceWord, tank->tribeKor(), lettering::line(18, Align::Left));
    // The catalogue's own line breaks go without a space in their place, so two lines "a" and "b"
    // become "ab". The one break left in the label's string is that after the heading.
    const std::string description = replaceAll(replaceAll(tank->weaponDescription, "\r", ""), "\n", "");
    add<Label>(kTankText, "기본무기 > \n" + description, lettering::block(16));
}

WeaponTip::WeaponTip() {
    loadFiles({"/ui/tip/tip_slot.spr", "/ui/game/item.spr"});
    const ItemData* item = ItemList::getInstance().getRandomItem();
    if (!item) return;

    std::string icon = item->label;
    if (item->seq == kTeleportShot) icon += kRaceSuffixes[platform().random().index(kRaceSuffixes.size())];
    addSlot(*this, kItemSlot, "item", icon);
    add<Label>(kItemName, item->name, lettering::line(24, Align::Left, lettering::kYellow));
    add<Label>(kItemLevel, "OPEN Lv." + std::to_string(item->unlockLevel),
               lettering::line(16, Align::Right, lettering::kCyan));
    add<Label>(kItemText, item->description2, lettering::block(16));
}

ImageTip::ImageTip(std::string path) : path_(std::move(path)) {
    // The parameter has been moved from, so only path_ may be read from here on.
    SpriteManager::getInstance().direct(path_);
    add<SpriteElement>({}, ArrayUtil::getFileName(path_));
}

void ImageTip::onDispose() {
    SpriteManager::getInstance().dispose(path_);
    DisplayGroup::onDispose();
}

}  // namespace brakkon
