/*
 * Loads the sprites, then the data, and only then builds the grid and the details; after that,
 * touches send requests whose answers redraw the page from the shared rows. The buttons act on
 * selected_. Two guards keep requests apart: isLocked covers an order together with its follow-up,
 * while a pending SETDECOEQUIP holds back further mounting.
 */
#include "screens/lobby/inventory/InventoryPage.h"

#include <cmath>

#include "data/SkinList.h"
#include "data/TankList.h"
#include "panels/Lettering.h"
#include "screens/lobby/common/Refusal.h"
#include "ui/MsgBox.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr Point kPanel{8, 59};
constexpr Point kCloseButton{742, 66};
constexpr Point kNameMark{561, 115};
constexpr Point kName{590, 129};
constexpr Point kBuyButton{561, 151};
constexpr Point kTrack{22, 456};
constexpr double kTrackLength = 529;

// How the game log tells a skin from any other decoration.
constexpr int kLoggedSkin = 1;
constexpr int kLoggedOther = 2;

}  // namespace

InventoryPage::InventoryPage() {
    loadSprites(
        {"/ui/inventory/scroll_bg.spr", "/ui/inventory/inventory_slot.spr",
         "/ui/inventory/inventory_select.spr", "/ui/inventory/btn_mount.spr", "/ui/inventory/check_new.spr",
         "/ui/common/bg_popup_s1.spr", "/ui/common/btn_buy.spr", "/ui/common/line_h.spr",
         "/ui/charge/icon_charge.spr", "/ui/common/btn_gray.spr", "/ui/common/icon_coin_s.spr",
         "/ui/inventory/scroll_bar_1.spr", "/ui/inventory/scroll_bar_2.spr"},
        {this, &InventoryPage::fetch});
}

// Upgrades and goods are wanted only while their lists do not exist yet; tanks and inventory carry
// no such condition. build() has to come last, since the grid reads the inventory in its
// constructor.
void InventoryPage::fetch() {
    fetchInTurn(
        {{Web::TANKUPGRADEINFO, [] { web().req_TANKUPGRADEINFO(); }, !webInfo().vecWebTankData.exists()},
         {Web::GOODSLIST, [] { web().req_GOODSLIST(); }, !webInfo().vecWebGoodData.exists()},
         {Web::TANKLIST, [] { web().req_TANKLIST(); }},
         {Web::INVENTORYINFO, [] { web().req_INVENTORYINFO(); }}},
        {this, &InventoryPage::build});
}

void InventoryPage::build() {
    add<SpriteElement>({}, "bg_popup_s1");
    add<SpriteElement>(kPanel, "scroll_bg");
    addTopBar();
    addButton(kCloseButton, "btn_close", {this, [] { webInfo().openPage(WebInfo::MainPage_CD); }});
    grid_ = make<IntentoryList>();
    grid_->END_ITEM.connect(this, &InventoryPage::select);
    addChild(grid_);
    addScrollBar();
    finishLoading();

    // With no rows the detail elements are never created and selected_ stays null, which is what
    // update() tests before it touches them.
    if (webInfo().vecWebInvenData.empty()) return;
    addDetails();
    if (const SkinRow worn = webInfo().getEquipInvenData()) return select(worn);
    // Without a worn skin the choice falls on the upgraded look, then on the first row. These go
    // to update() instead of select(), which would mount an owned skin just because the page was
    // opened.
    selected_ = webInfo().getInvenData(kUpgradedLook);
    if (!selected_) selected_ = webInfo().vecWebInvenData[0];
    update();
}

void InventoryPage::addDetails() {
    add<SpriteElement>(kNameMark, "check_new");
    skinName_ = add<Label>(kName, "", lettering::line(22, Align::Left, lettering::kYellow));
    buyButton_ = add<BuyButton>(kBuyButton, "구매", Callback<>(this, &InventoryPage::buy));
    // Shares its place with the buy button; updatePurchaseArea() shows this one for an owned skin
    // and the other for the rest.
    mountButton_ = add<SteadyElement>(kBuyButton, "btn_mount");
    mountButton_->soundType = SoundType::Button;
    mountButton_->touchEnd.connect(this, &InventoryPage::toggleMount);
    abilities_ = add<SkinAbilities>({}, Callback<>(this, &InventoryPage::enchant));
}

void InventoryPage::addScrollBar() {
    add<SpriteElement>(kTrack, "scroll_bar_1");
    bar_ = add<SpriteElement>(kTrack, "scroll_bar_2");
    bar_->scaleX = grid_->shownShare();
    grid_->moved.connect(this, &InventoryPage::moveBar);
}

void InventoryPage::moveBar() {
    // The bar covers the shown share of the track and travels over the rest: at a share of 0.8
    // that is 529 * 0.2 = 105.8, rounded up to 106. Scrolled halfway, it stands 53 to the right of
    // its start.
    const double travel = std::ceil(kTrackLength * (1 - grid_->shownShare()));
    bar_->setX(kTrack.x + travel * grid_->scrolled() / grid_->scrollRange());
}

void InventoryPage::update() {
    if (!selected_) return;
    topPage->update();
    grid_->update();
    skinName_->setText(lookOf(*selected_).displayName);
    updatePurchaseArea();
    abilities_->update(*selected_);
}

void InventoryPage::updatePurchaseArea() {
    mountButton_->visble = mountButton_->enable = isOwned(*selected_);
    mountButton_->show(selected_->EquipTank != 0 ? "btn_mount_on" : "btn_mount_off");
    if (isOwned(*selected_)) {
        buyButton_->hide();
    } else if (selected_->PriceCoin == 0) {
        buyButton_->show(BuyButton::Currency::Gems, selected_->szPriceCash());
    } else {
        buyButton_->show(BuyButton::Currency::Coins, selected_->szPriceCoin());
    }
}

void InventoryPage::select(const SkinRow& row) {
    selected_ = row;
    update();
    // The new selection is shown at once, but its mounting waits for the answer under way. If B
    // and then C are touched while A is being mounted, only C follows, because selected_ keeps
    // just the last.
    isMountDue_ = web().isPending(Web::SETDECOEQUIP);
    if (!isMountDue_ && isOwned(*row) && !isOnMainTank(*row)) mount(*row, row->InvenSeq);
}

void InventoryPage::toggleMount() {
    // Unlike a touch in the grid, a touch on this button during a request is dropped, not kept for
    // later.
    if (web().isPending(Web::SETDECOEQUIP)) return;
    // A sequence of 0 takes the skin off; otherwise the skin's own sequence puts it on.
    mount(*selected_, selected_->EquipTank != 0 ? 0 : selected_->InvenSeq);
}

void InventoryPage::mount(const WebInvenData& row, int invenSeq) {
    web().addHandlerOnce(Web::SETDECOEQUIP, this, &InventoryPage::onMounted);
    web().req_SETDECOEQUIP(row.Type, invenSeq, row.ItemIndex);
}

void InventoryPage::onMounted(const JsonValue& answer) {
    if (!isSuccess(answer)) MsgBox::open(*this, errorText(answer));
    // Runs after a failure too, so a row that is waiting still gets its turn. select() checks
    // again whether that row is owned and not yet mounted.
    isMountDue_ ? select(selected_) : update();
}

// Locks the page and ties the answer to the row that was ordered. The row is captured by value, so
// another selection made meanwhile does not change which skin the step works on.
void InventoryPage::await(std::string_view reqId, const SkinRow& row, Step step) {
    isLocked = true;
    web().addHandlerOnce(reqId, this, [this, row, step](const JsonValue& answer) {
        // Unlocks before the step runs, because the step may call await() for a follow-up;
        // unlocking afterwards would undo that new lock.
        isLocked = false;
        (this->*step)(row, answer);
    });
}

void InventoryPage::buy() {
    if (isLocked) return;
    await(Web::BUYGOODS, selected_, &InventoryPage::onBought);
    web().req_BUYGOODS(webInfo().profile().TankId, selected_->GoodsIndex);
}

void InventoryPage::onBought(const SkinRow& row, const JsonValue& answer) {
    if (!isSuccess(answer)) return showRefusal(*this, answer, {kShortOfCoins, kShortOfGems});
    // Kept before the details are requested: onDelivered() logs it as the old value beside the
    // row's Enchant at that time.
    oldEnchant_ = row->Enchant;
    await(Web::DECOINFO, row, &InventoryPage::onDelivered);
    web().req_DECOINFO(row->GoodsIndex);
}

void InventoryPage::onDelivered(const SkinRow& row, const JsonValue& answer) {
    update();
    // An ItemIndex of 0 ends the delivery with the redraw alone, without a message or a log entry.
    if (answer["ItemIndex"].toInt() == 0) return;
    const bool isSkin = row->Type == WebInfo::TYPE::SKIN;
    // The message and the first log entry need a skin that SkinList knows; the enchant entry below
    // is written for other decorations as well.
    if (const SkinData* skin = isSkin ? SkinList::getInstance().getSkinForID(row->ItemIndex) : nullptr) {
        MsgBox::open(*this, skin->displayName + "를 성공적으로 구매 하였습니다.");
        web().Log().BUY_DECO(kLoggedSkin, row->ItemIndex);
    }
    web().Log().BUY_DECO_ENC(isSkin ? kLoggedSkin : kLoggedOther, row->ItemIndex, oldEnchant_, row->Enchant);
}

void InventoryPage::enchant() {
    if (isLocked) return;
    await(Web::BUYGOODS, selected_, &InventoryPage::onEnchanted);
    // New abilities are ordered like goods, with the skin's sequence naming the one that receives
    // them.
    web().req_BUYGOODS(webInfo().profile().TankId, SkinAbilities::kEnchantGoods, selected_->InvenSeq);
}

void InventoryPage::onEnchanted(const SkinRow& row, const JsonValue& answer) {
    if (!isSuccess(answer)) return showRefusal(*this, answer, {kShortOfCoins});
    await(Web::ENCHANTINFO, row, &InventoryPage::onNewAbilities);
    web().req_ENCHANTINFO(row->InvenSeq);
    // Opens once the order has succeeded; the new values are drawn only when onNewAbilities() has
    // its answer.
    MsgBox::open(*this, "추가 능력을 새로 받았습니다.");
}

void InventoryPage::onNewAbilities(const SkinRow& row, const JsonValue& answer) {
    // An ItemIndex of 0 leaves the row as it was. Otherwise the shared record is changed in place,
    // so update() shows the new values in the grid and in the details alike.
    if (const int item = answer["ItemIndex"].toInt()) {
        row->ItemIndex = item;
        row->Enchant = answer["Enchant"].toInt();
        row->EquipTank = answer["EquipTank"].toInt();
        row->InvenSeq = answer["InvenSeq"].toInt();
    }
    update();
}

}  // namespace brakkon
