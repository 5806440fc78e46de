/*
 * Shows the player's main tank above and the support tank below, each with its level, race, name
 * and picture. The constructor builds what never changes: the frame, the two panels, the item
 * icons and the headings, with an empty group for the tanks in between. It ends with update(),
 * which empties that group and fills it again from the web profile and the tank catalogue. Calling
 * update() again after the profile has changed is therefore enough, and the fixed parts are not
 * touched.
 */
#include "panels/BuffLayer.h"

#include "data/SkinList.h"
#include "data/TankInfoList.h"
#include "data/TankList.h"
#include "engine/SpriteManager.h"
#include "panels/Lettering.h"
#include "panels/RaceIcon.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

// The thumbnails are among them because a friend match can be reached without passing a tank card.
constexpr std::array kFiles{
    "/ui/tankchange/buff_popup.spr",  "/ui/tankchange/icon_title.spr",  "/ui/tankchange/change_item_bg.spr",
    "/ui/tankchange/icon_item_1.spr", "/ui/tankchange/icon_item_2.spr", "/ui/tankchange/shine.spr",
    "/ui/game/tank_thumnail.spr",     "/ui/game/tank_thumnail_5.spr",   "/ui/common/skin_thumnail.spr"};

constexpr Point kFrame{0, 63};
constexpr Point kTitle{301, 80};
constexpr Point kMainPanel{35, 120};
constexpr Point kSupportPanel{35, 242};
constexpr Point kFirstItem{34, 378};
constexpr Point kSecondItem{260, 378};

// From a tank's panel.
constexpr Point kPanelTitle{6, 5};
constexpr Point kLevelWord{21, 95};
constexpr Point kLevel{41, 95};
constexpr Point kRace{72, 96};
constexpr Point kName{98, 98};
constexpr Point kPlainLook{103, 96};
constexpr Point kUpgradedLookAt{100, 101};
constexpr Point kSkinLook{58, 16};
constexpr Point kShine{7, -10};
constexpr double kTankScale = 1.2;
constexpr LabelStyle kTitleStyle = lettering::block(15, Align::Left, lettering::kYellow);

// A skin of 0 is the plain tank and kUpgradedLook picks the second set of thumbnails, both by the
// tank's file name. Any other number is looked up as a skin and drawn by the skin's name. Returns
// null for a skin that the list lacks, so the caller has to test the result.
Ref<SpriteElement> addLook(DisplayGroup& panel, const TankInfoData& tank, int skin) {
    if (skin == 0) return panel.add<SpriteElement>(kPlainLook, "tank_thumnail", tank.fileName);
    if (skin == kUpgradedLook)
        return panel.add<SpriteElement>(kUpgradedLookAt, "tank_thumnail_5", tank.fileName);
    const SkinData* data = SkinList::getInstance().getSkinForID(skin);
    return data ? panel.add<SpriteElement>(kSkinLook, "skin_thumnail", data->name) : nullptr;
}

}  // namespace

BuffLayer::BuffLayer() {
    // Comes first because the sprites below name these files by their last part, without folder or
    // ending.
    for (const char* file : kFiles) SpriteManager::getInstance().direct(file);
    add<SpriteElement>(kFrame, "buff_popup");
    add<SpriteElement>(kTitle, "icon_title");
    add<SpriteElement>(kMainPanel, "change_item_bg");
    add<SpriteElement>(kSupportPanel, "change_item_bg");
    add<SpriteElement>(kFirstItem, "icon_item_1");
    add<SpriteElement>(kSecondItem, "icon_item_2");
    // Added after the panels and before the headings, which fixes its place in the drawing order.
    // update() changes only what is inside it, so refilled tanks do not climb over the headings.
    tanks_ = add<DisplayGroup>({});
    // Over the tanks, whose barrels reach into that corner.
    add<Label>(kMainPanel + kPanelTitle, "주탱크", kTitleStyle);
    add<Label>(kSupportPanel + kPanelTitle, "보조탱크", kTitleStyle);
    update();
}

void BuffLayer::update() {
    tanks_->removeAll();
    const WebGameUserData& profile = webInfo().profile();
    TankInfoList& catalogue = TankInfoList::getInstance();
    // A tank that the catalogue does not know leaves its own panel empty and the other one as
    // usual. The main tank's level is the sum of two, so attack 3 and HP 5 show as 8, while the
    // support tank shows the catalogue's level and the plain look.
    if (const TankInfoData* main = catalogue.getTankInfoData(profile.TankId))
        addTank(kMainPanel, *main, profile.TankAttackLevel + profile.TankHPLevel, profile.Deco1Item);
    if (const TankInfoData* support = catalogue.getTankInfoData(profile.SubTankId))
        addTank(kSupportPanel, *support, support->tankLevel, 0);
}

void BuffLayer::addTank(Point panel, const TankInfoData& tank, int level, int skin) {
    // The group sits at the panel's corner, so one set of offsets serves both panels. The level at
    // 41, 95 lands at 76, 337 for the support panel at 35, 242.
    const auto group = tanks_->add<DisplayGroup>(panel);
    group->add<Label>(kLevelWord, "Lv", lettering::block(16));
    group->add<Label>(kLevel, std::to_string(level), lettering::block(16, Align::Left, lettering::kYellow));
    group->add<RaceIcon>(kRace, tank.tribe);
    group->add<Label>(kName, tank.tankName, lettering::block(13));
    // Only the picture is enlarged. If there is none, the rest of the panel is still drawn.
    if (const auto look = addLook(*group, tank, skin)) look->scaleX = look->scaleY = kTankScale;
    group->add<SpriteElement>(kShine, "shine");
}

}  // namespace brakkon
