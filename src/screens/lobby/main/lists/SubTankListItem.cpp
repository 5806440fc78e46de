/*
 * Draws one support tank with its owner, abilities and level, and ends the row with one of two
 * buttons, chosen when the row is built. A free tank gets a select button that emits `selected`; a
 * resting one gets its remaining time and a button that emits `reuseTouched`. The row itself
 * changes no choice: the list listens to both signals and calls showChosen() to mark the result.
 * The shop row has a single button that opens the tank page.
 */
#include "screens/lobby/main/lists/SubTankListItem.h"

#include "data/TankInfoList.h"
#include "data/TankList.h"
#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/common/TankPictures.h"
#include "screens/lobby/main/lists/SubTankList.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

using namespace lettering;

constexpr Point kPicture{4, 2};
constexpr Point kRestTime{46, 35};
constexpr Point kAttack{228, 7};
constexpr Point kHitPoints{282, 7};
// From an ability's icon.
constexpr Point kAbilityHeader{22, 12};
constexpr Point kAbilityLevel{32, 43};
constexpr Point kShopButton{82, 8};

constexpr TankPictures kPictures{"tank_thumnail_00", "tank_thumnail_5_00", "Skin_3"};
constexpr std::uint32_t kRestColor = 0xFFFF00;
constexpr int kPressEndFrame = 3;

// Works on a copy, so the record keeps the real main tank. If the player's record and profile both
// name tank 7, the row shows the default support tank without its decoration; their other tanks
// and those of friends pass through unchanged.
WebTankLook shownTank(const WebFriendData& record) {
    WebTankLook tank = record;
    if (isLocalPlayer(record.Wid) && record.TankId == webInfo().profile().TankId) {
        tank.TankId = kDefaultSupportTankId;
        // The default level of 10 is split into 5 for attack and 5 for hit points. An odd level
        // would lose one in the division.
        tank.TankAttackLevel = tank.TankHPLevel = kDefaultSupportLevel / 2;
        tank.Deco1Item = 0;
    }
    return tank;
}

}  // namespace

// `data` must stay declared before `tank` in the class: members are initialised in that order, and
// shownTank() reads the record that was just moved into `data`.
SubTankListItem::SubTankListItem(std::shared_ptr<const WebFriendData> record)
    : PlayerRow({.nickname = {90, 20},
                 .nicknameRoom = 136,
                 .level = {90, 50},
                 .race = {148, 37},
                 .tankNameRoom = 70}),
      data(std::move(record)),
      tank(shownTank(*data)) {
    loadDirectly({"/ui/game/tank_thumnail_00.spr", "/ui/game/tank_thumnail_5_00.spr", "/ui/game/Skin_3.spr",
                  "/ui/common/icon_ablility_S.spr", "/ui/main/btn_F_select.spr", "/ui/main/tank_000000.spr",
                  "/ui/main/btn_reselect.spr"});
    showAsOwn(isLocalPlayer(data->Wid));
    addPicture();
    addAbility(kAttack, "icon_a_power_s", "공격", tank.TankAttackLevel);
    addAbility(kHitPoints, "icon_a_hp_s", "체력", tank.TankHPLevel);
    showNickname(data->UserNick());
    showLevel(tank.TankLv());
    showTank(tank.TankId);
    // Decided once. A row does not turn from resting to free by itself; the list has to be drawn
    // again.
    if (data->NextUseFriendTank() > 0) {
        addCooldown();
    } else {
        addSelectButton();
    }
}

void SubTankListItem::addPicture() {
    const TankInfoData* info = TankInfoList::getInstance().getTankInfoData(tank.TankId);
    // A tank that the catalogue lacks leaves the picture out, while the rest of the row is still
    // built.
    if (!info) return;
    const auto picture = kPictures.of(*info, tank.Deco1Item);
    picture->moveTo(kPicture);
    addChild(picture);
}

void SubTankListItem::addAbility(Point position, const char* icon, const char* header, int level) {
    add<SpriteElement>(position, "icon_ablility_S", icon);
    add<Label>(position + kAbilityHeader, header, gothic(line(14, Align::Left)));
    add<Label>(position + kAbilityLevel, std::to_string(level), line(24, Align::Center, kYellow));
}

void SubTankListItem::addSelectButton() {
    ueSelect = addButton(kButton, "btn_F_select", {this, [this] { selected.emit(*this); }});
    ueSelect->setLabel("OVER");
    ueSelect->frameCount = kPressEndFrame;
}

// Needs NextUseFriendTank_Time to be set; the constructor comes here only when the record reports
// a time above 0.
void SubTankListItem::addCooldown() {
    const auto rest = data->NextUseFriendTank_Time->simpleNow();
    // Placed at the same point as the tank's picture and added after it, so that it lies over the
    // picture and under the time.
    add<SpriteElement>(kPicture, "tank_000000");
    add<Label>(kRestTime, rest.value + rest.t, line(28, Align::Center, kRestColor));
    addButton(kButton, "btn_reselect", {this, [this] { reuseTouched.emit(); }});
}

void SubTankListItem::showChosen(bool isChosen) {
    // A resting row has no select button and ignores the call, so the list can call this on every
    // tank row.
    if (ueSelect) ueSelect->setLabel(isChosen ? "OFF" : "DEFAULT");
}

TankShopRow::TankShopRow() {
    loadDirectly({"/ui/league/league_btn_tankshop.spr"});
    addButton(kShopButton, "league_btn_tankshop", {this, [] { webInfo().openPage(WebInfo::TankPage_CD); }});
}

}  // namespace brakkon
