/*
 * Draws a tank's card in one of three kinds. The constructor makes the fixed parts and ends with
 * an update() without arguments, so a card starts with the profile's tank until its holder passes
 * another. update() settles which tank, level and skin count for the kind, and updateTankIMG()
 * replaces the picture.
 */
#include "screens/lobby/common/TankBox.h"

#include <algorithm>

#include "data/TankInfoList.h"
#include "panels/Lettering.h"
#include "panels/RaceIcon.h"
#include "screens/lobby/common/Badge.h"
#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/common/TankPictures.h"
#include "screens/lobby/invite/AddPage.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

using lettering::gothic;
using lettering::line;

constexpr Point kCornerButton{130, 7};
constexpr Point kTitle{10, 19};
constexpr Point kLevelWord{10, 135};
constexpr Point kLevel{33, 133};
constexpr Point kRace{9, 145};
constexpr Point kName{36, 158};
constexpr Point kNewTankMarker{116, 2};
constexpr Point kEventBanner{80, 120};
constexpr Point kFeet{85, 113};
// A skin's picture hangs from its corner, where a tank's stands on its feet.
constexpr Point kFeetInSkin{38, 67};
constexpr double kPictureScale = 1.2;

constexpr TankPictures kPictures{"tank_thumnail", "tank_thumnail_5", "skin_thumnail"};
constexpr int kNewestTanks[] = {14, 44, 74};

}  // namespace

TankBox::TankBox(Kind kind) : szType(kind) {
    loadDirectly({"/ui/main/tankslot_bg.spr", "/ui/main/btn_shop.spr", "/ui/main/btn_select.spr",
                  "/ui/main/btn_tank_alpha.spr", "/ui/common/icon_race_s.spr", "/ui/game/tank_thumnail.spr",
                  "/ui/game/tank_thumnail_5.spr", "/ui/common/skin_thumnail.spr",
                  "/ui/main/tanksetting_effect.spr", "/ui/event/event_banner01.spr", "/ui/menu/new_S2.spr"});
    add<SpriteElement>({}, "tankslot_bg");
    if (kind != Kind::TankPage)
        add<SpriteElement>(kCornerButton, kind == Kind::Main ? "btn_shop" : "btn_select");
    // The shop's card is silent, as onTouched() does nothing for that kind.
    addButton({}, "btn_tank_alpha", {this, &TankBox::onTouched})->soundEnable = kind != Kind::TankPage;
    title_ = add<Label>(kTitle, kind == Kind::Sub ? "보조탱크" : "내탱크",
                        gothic(line(16, Align::Left, lettering::kCyan)));
    add<Label>(kLevelWord, "Lv", line(16, Align::Left, lettering::kYellow));
    level_ = add<Label>(kLevel, "", line(21, Align::Left, lettering::kYellow));
    race_ = add<RaceIcon>(kRace, "earth");
    tankName_ = add<Label>(kName, "", gothic(line(16, Align::Left)));
    if (kind == Kind::Main) addMainExtras();
    // With isMytank at its default, the shop's card starts with its title hidden.
    update();
}

void TankBox::addMainExtras() {
    const auto isOwned = [](int id) { return webInfo().getWebTankData(id) != nullptr; };
    // The marker is left out only when all of these tanks are owned. Ownership is looked up just
    // here, so update() does not remove the marker from a standing card.
    if (!std::ranges::all_of(kNewestTanks, isOwned)) add<SpriteElement>(kNewTankMarker, "new_S2");
    if (!badge::hasInvitationRewards()) return;

    const auto banner = add<UIElement>(kEventBanner, "event_banner01");
    banner->hasOverLabel = false;
    banner->touchEnd.connect(this, [this] { page().add<AddPage>({}); });
}

void TankBox::update(const TankInfoData* ptankInfo, int deco1Idx, bool isMytank) {
    const WebGameUserData& profile = webInfo().profile();
    // Dropping the argument for the main card sends it to the profile's tank below, whatever the
    // caller passed.
    const TankInfoData* tank = szType == Kind::Main ? nullptr : ptankInfo;
    if (!tank) {
        tank = TankInfoList::getInstance().getTankInfoData(szType == Kind::Sub ? profile.SubTankId
                                                                               : profile.TankId);
    }
    title_->visble = szType != Kind::TankPage || isMytank;
    // An id that the catalogue lacks leaves the earlier level, race, name and picture standing;
    // only the title has been set by then.
    if (!tank) return;

    level_->setText(std::to_string(szType == Kind::Sub ? tank->tankLevel : profile.Level()));
    race_->setLabel(RaceIcon::labelOf(tank->tribe));
    tankName_->setText(tank->tankName);
    // The shop's card passes 0, which stands for no skin.
    updateTankIMG(*tank, szType == Kind::Main ? profile.Deco1Item : szType == Kind::Sub ? deco1Idx : 0);
}

void TankBox::updateTankIMG(const TankInfoData& tank, int skin) {
    // Each call makes both elements anew, so the old ones must go first or they would pile up.
    disposeAt(picture_);
    disposeAt(effect_);
    picture_ = kPictures.of(tank, skin);
    // The offset is scaled along with the picture, to bring the skin's point 38, 67 onto the feet:
    // 85 - 38 * 1.2 = 39.4 and 113 - 67 * 1.2 = 32.6.
    picture_->moveTo(picture_->type == kPictures.skinned ? kFeet - kFeetInSkin * kPictureScale : kFeet);
    picture_->scaleX = picture_->scaleY = kPictureScale;
    addChild(picture_);
    effect_ = add<SpriteElement>(kFeet, "tanksetting_effect");
    effect_->isStop = true;
}

// The support card only reports its touch and leaves the response to whoever listens.
void TankBox::onTouched() {
    if (szType == Kind::Main) webInfo().openPage(WebInfo::TankPage_CD);
    if (szType == Kind::Sub) subTouched.emit();
}

}  // namespace brakkon
