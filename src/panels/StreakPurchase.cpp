/*
 * Takes a purchase through two steps. buy() asks the web shop, onPaid() moves the goods from
 * tempGoosIndex_ to paidGoods_, and sendPaidGoods() passes them to the game server, whose reply
 * comes in through confirm(). The buyer matters only for reporting failures.
 */
#include "panels/StreakPurchase.h"

#include "net/CommunicationManager.h"
#include "web/Web.h"

namespace brakkon {
namespace {

// The shop's second code for goods that the game server may now apply.
constexpr int kReadyToApply = 5306;

}  // namespace

StreakPurchase::StreakPurchase() {
    CommunicationManager& link = CommunicationManager::getInstance();
    link.certified.connect(this, &StreakPurchase::sendPaidGoods);
    link.disconnected.connect(this, &StreakPurchase::onOffline);
}

bool StreakPurchase::canAfford(const StreakGoods& goods) {
    return webInfo().profile().GameMoney >= goods.price;
}

void StreakPurchase::buy(Owner* buyer, const StreakGoods& goods) {
    // Set before the checks, since fail() stays silent without a buyer.
    buyer_ = buyer;
    if (!CommunicationManager::getInstance().isConnected()) return onOffline();
    // The shop takes one purchase at a time; the new buyer hears how the earlier one ends.
    if (tempGoosIndex_ != 0) return;
    tempGoosIndex_ = goods.goodsIndex;
    web().addHandlerOnce(Web::BUYGOODS, this, &StreakPurchase::onPaid);
    web().req_BUYGOODS(webInfo().profile().TankId, goods.goodsIndex);
}

void StreakPurchase::onPaid(const JsonValue& answer) {
    const int goodsIndex = std::exchange(tempGoosIndex_, 0);
    if (!isSuccess(answer) && !hasCode(answer, kReadyToApply)) return fail({.code = errorText(answer)});
    // Stored before the connection is tested: if it is down, the buyer hears so now, but the goods
    // stay here until certified sends them.
    paidGoods_ = goodsIndex;
    if (!CommunicationManager::getInstance().isConnected()) return onOffline();
    sendPaidGoods();
}

void StreakPurchase::sendPaidGoods() {
    // Emptied as it is read, so the goods go out once and a later certified finds 0 and sends
    // nothing.
    if (const int goodsIndex = std::exchange(paidGoods_, 0))
        CommunicationManager::getInstance().send(pkOP_BUY_WINCONTINUITY(goodsIndex));
}

void StreakPurchase::confirm(int goodsIndex, int streak, const std::string& code) {
    // Cleared first, so that a connection lost afterwards does not report a failure for a purchase
    // already answered.
    buyer_ = nullptr;
    finished.emit({.goodsIndex = goodsIndex, .streak = streak, .code = code});
}

void StreakPurchase::onOffline() {
    fail({.isOffline = true});
}

void StreakPurchase::fail(const StreakOutcome& outcome) {
    if (std::exchange(buyer_, nullptr)) finished.emit(outcome);
}

}  // namespace brakkon
