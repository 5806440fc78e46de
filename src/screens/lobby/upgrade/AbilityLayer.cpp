/*
 * Draws one upgrade row and sends its purchase. update() works out the whole look from the tank's
 * row and the price table, and upgrade() sends the request after registering a handler for its
 * answer. A success is passed on through COMPLETE_UPGRADE and a refusal is shown on the page. The
 * row does not redraw itself after a success, so the owner has to call update() again.
 */
#include "screens/lobby/upgrade/AbilityLayer.h"

#include "panels/Lettering.h"
#include "screens/lobby/common/Refusal.h"
#include "screens/lobby/common/Sprites.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr struct {
    const char* icon;
    const char* name;
} kKinds[] = {{"icon_a_power", "공격력"}, {"icon_a_hp", "체력"}};

constexpr Shortage kCoinsShort{5010, WebInfo::ChargePage_Coin_CD};

constexpr Point kIcon{0, 4};
constexpr Point kName{44, 14};
constexpr Point kLevel{44, 36};
constexpr Point kButton{102, 2};
constexpr Point kCoin{109, 10};
constexpr Point kPrice{205, 23};

}  // namespace

AbilityLayer::AbilityLayer(std::shared_ptr<WebTankData> wtData, Kind kind) : type(kind) {
    loadDirectly({"/ui/tankchange/icon_ablility_B.spr", "/ui/common/btn_s_new.spr",
                  "/ui/common/icon_coin_s.spr", "/ui/tankchange/mark_max.spr"});
    add<SpriteElement>(kIcon, "icon_ablility_B", kKinds[type].icon);
    add<Label>(kName, kKinds[type].name, lettering::line(17, Align::Left));
    level_ = add<Label>(kLevel, "", lettering::line(17, Align::Left, lettering::kYellow));
    button_ = addButton(kButton, "btn_s_new", {this, &AbilityLayer::upgrade});
    coin_ = add<SpriteElement>(kCoin, "icon_coin_s");
    price_ = add<Label>(kPrice, "", lettering::line(19, Align::Right));
    maxMark_ = add<SpriteElement>(kButton, "mark_max");
    // Comes last because update() writes to the label, button, coin and mark members set above.
    update(std::move(wtData));
}

int AbilityLayer::thisLevel() const {
    return tank_ ? tank_->getLevelByType(type) : 0;
}

// Zero for an owned tank means that no level is left, and a negative cost means that there is no
// price. Without a tank this asks for the step from level 0.
int AbilityLayer::nextCost() const {
    return webInfo().getNextCost(type, thisLevel());
}

void AbilityLayer::update(std::shared_ptr<WebTankData> wtData) {
    tank_ = std::move(wtData);
    const int cost = nextCost();
    const bool isHighest = tank_ && cost == 0;
    // A step that the price table lacks is not sold.
    const bool hasPrice = !isHighest && cost >= 0;

    // An owned tank with cost 0 shows the mark alone. A cost of 300 shows the level, "300", the
    // coin and the button. A negative cost leaves just the level.
    maxMark_->visble = isHighest;
    level_->setText(isHighest ? "" : "Lv." + std::to_string(thisLevel()));
    price_->setText(hasPrice ? std::to_string(cost) : "");
    button_->visble = coin_->visble = hasPrice;
    button_->enable = hasPrice && tank_;
    button_->setLabel(button_->enable ? "DEFAULT" : "OFF");
}

void AbilityLayer::upgrade() {
    // All panels share one request, and this one would take another's answer for its own.
    if (!tank_ || web().isPending(Web::TANKUPGRADE)) return;
    // The handler keeps its own pointer to the row, so the answer is matched to the tank that was
    // paid for even if update() has switched tank_ since.
    web().addHandlerOnce(Web::TANKUPGRADE, this,
                         [this, tank = tank_](const JsonValue& answer) { onUpgraded(*tank, answer); });
    web().req_TANKUPGRADE(tank_->TankId, type, tank_->TankId != webInfo().profile().TankId);
}

void AbilityLayer::onUpgraded(const WebTankData& tank, const JsonValue& answer) {
    if (isSuccess(answer)) {
        // The log counts kinds from one: ATTACK (0) goes out as 1 and HP (1) as 2.
        web().Log().BUY_TANK_UP(type + 1, tank.getLevelByType(type), tank.TankLv());
        COMPLETE_UPGRADE.emit(type);
    } else {
        showRefusal(page(), answer, {kCoinsShort});
    }
}

}  // namespace brakkon
