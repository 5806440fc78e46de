/*
 * Runs the tank shop: it shows the selected tank, sells it, makes an owned one the main tank and
 * offers upgrades. Sprites are loaded first, then tanks and prices are fetched, and then build
 * creates the elements. After that, selecting, buying, changing and upgrading each end in update,
 * which redraws the page from selected_ and the data in webInfo(). A purchase takes two requests,
 * BUYGOODS and then TANKINFO, with isLocked set from the first until the second is answered or the
 * first fails.
 */
#include "screens/lobby/tank/TankPage.h"

#include "data/TankInfoList.h"
#include "panels/Lettering.h"
#include "screens/lobby/invite/AddPage.h"
#include "screens/lobby/upgrade/ItemPopup.h"
#include "ui/MsgBox.h"
#include "web/DateUtil.h"
#include "web/Web.h"

namespace brakkon {
namespace {

// It is the prize for invitations while that event runs, and is not sold meanwhile.
constexpr int kEventTank = 43;
constexpr int kInvitationsForTank = 30;

constexpr Point kCard{22, 88};
constexpr Point kPanels{10, 62};
constexpr Point kDescription{206, 76};
constexpr Point kDescriptionLine{206, 158};
constexpr Point kWeaponHeading{206, 180};
constexpr Point kWeaponSlot{206, 198};
constexpr Point kWeapon{214, 206};
constexpr Point kWeaponDescription{292, 212};
constexpr LabelStyle kProse{.color = lettering::kWhite, .size = 18, .leading = 5};

constexpr Point kCloseButton{744, 68};
constexpr Point kTankName{652, 90};
constexpr Point kBuyButton{565, 116};
constexpr Point kPackIcon{578, 126};
// Indexed by the kind of upgrade, so it needs a place for each kind used in addUpgrades.
constexpr std::array kUpgrades{Point{567, 210}, Point{567, 272}};
constexpr Point kUpgradeLine{567, 265};

constexpr Point kList{5, 291};
constexpr Point kSkinShop{653, 339};

}  // namespace

TankPage::TankPage() {
    loadSprites(
        {"/ui/common/bg_popup_s1.spr", "/ui/main/tankslot_bg.spr", "/ui/tankchange/info_bg.spr",
         "/ui/tank_select/slot_bw.spr", "/ui/tankchange/line01.spr", "/ui/tankchange/line02.spr",
         "/ui/common/btn_buy.spr", "/ui/charge/icon_charge.spr", "/ui/common/basic_weapon.spr",
         "/ui/tankchange/own_txt.spr", "/ui/tankchange/mark_max.spr", "/ui/tankchange/btn_skinshop.spr",
         "/ui/tankchange/icon_33000coin.spr", "/ui/event/btn_event02.spr", "/ui/event/tank_subscript.spr"},
        {this, &TankPage::fetch});
}

void TankPage::fetch() {
    // Building waits for this answer because build looks up the main tank and update looks up
    // prices.
    fetchTanksAndPrices({this, &TankPage::build});
}

void TankPage::build() {
    TankInfoList& catalogue = TankInfoList::getInstance();
    selected_ = catalogue.getTankInfoData(webInfo().profile().TankId);
    // Falls back to the first tank of the list, so selected_ is not null when update reads it. The
    // list must not be empty, since at(0) would throw.
    if (!selected_) selected_ = &catalogue.getTankInfoList().at(0);

    add<SpriteElement>({}, "bg_popup_s1");
    add<SpriteElement>(kPanels, "info_bg");
    addTopBar();
    addButton(kSkinShop, "btn_skinshop", {this, [] { webInfo().openPage(WebInfo::InvenPage_CD); }});
    addButton(kCloseButton, "btn_close", {this, [] { webInfo().openPage(WebInfo::MainPage_CD); }});
    card_ = add<TankBox>(kCard, TankBox::Kind::TankPage);
    addDescription();
    addPurchaseArea();
    addUpgrades();
    tanks_ = add<TankLists>(kList);
    tanks_->Touch_TankItem.connect(this, &TankPage::select);
    // Comes after all the elements are created, because update writes to the top bar, the list,
    // the texts, the panels and the card.
    update();
    finishLoading();
}

void TankPage::addDescription() {
    description_ = add<Label>(kDescription, "", kProse);
    add<SpriteElement>(kDescriptionLine, "line01");
    add<Label>(kWeaponHeading, "기본무기", lettering::line(18, Align::Left, lettering::kYellow));
    add<SpriteElement>(kWeaponSlot, "slot_bw");
    weapon_ = add<SpriteElement>(kWeapon, "basic_weapon");
    weaponDescription_ = add<Label>(kWeaponDescription, "", kProse);
}

void TankPage::addPurchaseArea() {
    tankName_ = add<Label>(kTankName, "", lettering::line(24, Align::Center, lettering::kYellow));
    // The owned mark, the event button and the buy button share this place; updatePurchaseArea
    // decides which of them is seen.
    ownedMark_ = add<SpriteElement>(kBuyButton, "own_txt");
    eventButton_ = addButton(kBuyButton, "btn_event02", {this, [this] { add<AddPage>({}); }});
    buyButton_ = add<BuyButton>(kBuyButton, "탱크구매", Callback<>(this, &TankPage::buy));
    // The icon belongs to the button, so its place is counted from there: 578 - 565 and 126 - 116
    // give 13 and 10.
    packIcon_ = buyButton_->add<SpriteElement>(kPackIcon - kBuyButton, "icon_33000coin");
}

void TankPage::addUpgrades() {
    add<SpriteElement>(kUpgradeLine, "line02");
    for (const auto kind : {AbilityLayer::ATTACK, AbilityLayer::HP}) {
        // Starts without a tank; update hands the panel the selected one's data.
        upgrades_[kind] = add<AbilityLayer>(kUpgrades[kind], nullptr, kind);
        upgrades_[kind]->COMPLETE_UPGRADE.connect(this, &TankPage::onUpgraded);
    }
}

void TankPage::update() {
    // Null for a tank that the player doesn't own. The purchase area, the panels and the card all
    // depend on this one lookup, so they agree with each other.
    const auto owned = webInfo().getWebTankData(selected_->id);
    topPage->update();
    tanks_->update();
    description_->setText(selected_->description);
    weapon_->setLabel(selected_->weapon);
    weaponDescription_->setText(selected_->weaponDescription);
    updatePurchaseArea(owned != nullptr);
    for (const auto& panel : upgrades_) panel->update(owned);
    card_->update(selected_, 0, owned != nullptr);
}

void TankPage::updatePurchaseArea(bool isOwned) {
    // Tank 43 is a prize while canStrider() holds and the player lacks it; then the event button
    // takes the place of the buy button.
    const bool isPrize = !isOwned && selected_->id == kEventTank && DateUtil::canStrider();
    const auto goods = webInfo().getWebGoodData(selected_->id, WebInfo::TYPE::TANK);
    ownedMark_->visble = isOwned;
    eventButton_->visble = eventButton_->enable = isPrize;
    // An owned tank, a prize and a tank without a price entry all lose the name and the buy
    // button. For the last of these, the place stays empty.
    if (isOwned || isPrize || !goods) {
        tankName_->setText("");
        return buyButton_->hide();
    }
    tankName_->setText(selected_->tankName);
    buyButton_->show(BuyButton::Currency::Gems, std::to_string(goods->PriceCash));
    packIcon_->visble = isSpecialTank(selected_->id);
}

void TankPage::onInvitationReward() {
    // The tank is due at exactly 30 invitations; at 29 or 31 the base class handles the reward
    // right away. The same goes if the tank has no price entry.
    if (webInfo().inviteCount != kInvitationsForTank ||
        !webInfo().getWebGoodData(kEventTank, WebInfo::TYPE::TANK)) {
        return LobbyPage::onInvitationReward();
    }
    // The base class's part waits for the new tank list, and update follows so that the page shows
    // what the player now owns.
    web().addHandlerOnce(Web::TANKLIST, this, [this] {
        LobbyPage::onInvitationReward();
        update();
    });
    web().req_TANKLIST();
}

void TankPage::select(const TankInfoData& tank) {
    selected_ = &tank;
    update();
    // Touching an owned tank also makes it the main one; any other is just displayed, ready to be
    // bought.
    if (webInfo().getWebTankData(tank.id)) changeTank(tank.id);
}

void TankPage::changeTank(int id) {
    // Noted even while a request is pending. If 13 is on its way and the player touches 43 and
    // then 73, the answer for 13 leads to a request for 73, and 43 is skipped.
    wantedTank_ = id;
    if (web().isPending(Web::CHANGETANK)) return;
    web().addHandlerOnce(Web::CHANGETANK, this, [this, id] { onTankChanged(id); });
    web().req_CHANGETANK(id);
}

void TankPage::onTankChanged(int id) {
    update();
    // Unequal when the player has touched another owned tank since this request was sent.
    if (wantedTank_ != id) changeTank(wantedTank_);
}

void TankPage::buy() {
    const auto goods = webInfo().getWebGoodData(selected_->id, WebInfo::TYPE::TANK);
    // Ignores touches while a purchase is under way, and refuses a tank that has no price or is
    // already owned.
    if (isLocked || !goods || webInfo().getWebTankData(selected_->id)) return;
    isLocked = true;
    // Copies the pointer to the tank, since the player may select another one before the answer
    // comes.
    web().addHandlerOnce(Web::BUYGOODS, this, [this, tank = selected_, goods](const JsonValue& answer) {
        onBought(*tank, goods->GoodsIndex, answer);
    });
    web().req_BUYGOODS(selected_->id, goods->GoodsIndex);
}

void TankPage::onBought(const TankInfoData& tank, int goodsIndex, const JsonValue& answer) {
    if (!isSuccess(answer)) {
        isLocked = false;
        MsgBox::open(*this, errorText(answer));
        return;
    }
    // The message and the log entry are skipped if the tank is already among the player's; its
    // data is requested either way.
    if (!webInfo().getWebTankData(tank.id)) {
        MsgBox::open(*this, tank.tankName + "를 성공적으로 구매 하였습니다.");
        web().Log().BUY_TANK(tank.id);
    }
    // The lock stays on until this answer, so that no second purchase starts before the tank's
    // data has been handled.
    web().addHandlerOnce(Web::TANKINFO, this, [this, &tank] { onDelivered(tank); });
    web().req_TANKINFO(goodsIndex);
}

void TankPage::onDelivered(const TankInfoData& tank) {
    isLocked = false;
    update();
    // A bought tank becomes the main one as soon as its data is there.
    if (webInfo().getWebTankData(tank.id)) changeTank(tank.id);
}

void TankPage::onUpgraded(int upType) {
    update();
    // Looked up after the update; if the main tank isn't found among the player's, nothing is
    // announced.
    if (const auto tank = webInfo().getWebTankData(webInfo().profile().TankId)) {
        announceUpgrade(*this, *tank, upType);
    }
}

}  // namespace brakkon
