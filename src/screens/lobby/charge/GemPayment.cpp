#include "screens/lobby/charge/GemPayment.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "messenger/KakaoInterface.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "screens/lobby/common/LobbyPage.h"
#include "web/Web.h"

namespace brakkon {
namespace {

// The price and its tax of a tenth, reckoned as the messenger reckons it.
constexpr double kWithTax = 1.1;
constexpr std::size_t kLongestResultCode = 10;
constexpr std::string_view kSignatureMark = "/////";
// The service could not read the request, so it has not looked at the receipt. Every other code is its
// verdict: kept after one, a receipt would be refused again at every start and hold up every payment.
constexpr int kUnread = -202;

}  // namespace

std::string boughtMessage(const std::string& name) {
    return name + "을\n성공적으로 구매 하였습니다.";
}

std::string paymentAmount(int price) {
    // A product that is not exact in double precision keeps its last digits: the messenger reads the text
    // back as the same double. No price comes near a number that would be written with an exponent.
    return numberText(price * kWithTax);
}

GemPayment::~GemPayment() {
    keepUnwritten();
}

bool GemPayment::buy(Order order) {
    keepUnwritten();
    if (order_ && (order_->buyer || !isReceiptSent_)) return false;
    const bool isAdopted = order_.has_value();
    order_ = std::move(order);
    order_->buyer->isLocked = true;
    // A receipt that is on its way already is this buyer's to hear of, whichever product was tapped.
    if (isAdopted) return true;
    // A receipt that the service has yet to judge comes first, and this buyer hears how it went.
    if (const std::optional<Receipt> kept = keptReceipt()) {
        receipt_ = *kept;
        sendReceipt();
        return true;
    }
    web().addHandlerOnce(Web::CHECKRECHARGE, this, &GemPayment::onChecked);
    web().req_CHECKRECHARGE(order_->product.ProductId);
    return true;
}

void GemPayment::resume() {
    keepUnwritten();
    if (order_) return;
    const std::optional<Receipt> kept = keptReceipt();
    if (!kept) return;
    order_ = Order{};
    receipt_ = *kept;
    sendReceipt();
}

void GemPayment::resumeAtStart() {
    if (!std::exchange(hasResumedAtStart_, true)) resume();
}

std::optional<Receipt> GemPayment::keptReceipt() const {
    const int wid = webInfo().profile().Wid;
    if (const std::vector<Receipt> kept = Receipt::keptFor(wid); !kept.empty()) return kept.front();
    if (const auto unwritten = std::ranges::find(unwritten_, wid, &Receipt::wid);
        unwritten != unwritten_.end())
        return *unwritten;
    return std::nullopt;
}

void GemPayment::keep() {
    // The money is spent: a receipt that storage will not take lives here until storage takes it, so that
    // the next start or tap claims it and no new order takes its place.
    if (!receipt_.keep()) unwritten_.push_back(receipt_);
}

void GemPayment::keepUnwritten() {
    std::erase_if(unwritten_, [](const Receipt& receipt) { return receipt.keep(); });
}

void GemPayment::discard() {
    // The player may have another one waiting, in storage or here.
    receipt_.discard();
    std::erase(unwritten_, receipt_);
}

void GemPayment::onChecked(const JsonValue& answer) {
    // Nothing has been paid yet, and whoever has left the shop no longer expects to be asked.
    if (!order_->buyer) return order_.reset();
    if (!isSuccess(answer)) return finish(errorText(answer));
    const WebChargeData& product = order_->product;
    receipt_ = {.wid = webInfo().profile().Wid,
                .sid = answer["Sid"].toInt(),
                .productName = product.Name,
                .productCode = product.PGProductCode,
                .gems = product.GameBalance,
                .price = product.RechargeAmount,
                .amount = order_->amount};
    await(KakaoEvent::INAPP_PAYLOAD_COMPLETE, {this, &GemPayment::onPaid});
    ki().inappPayload(product.PGProductCode, product.GameBalance, platform().settings().paymentKey);
}

void GemPayment::await(const char* level, Callback<const std::string&> onCode) {
    ki().status.connect(this, [this, level, onCode](const StatusEvent& event) {
        if (event.level != level) return;
        ki().status.disconnect(this);
        onCode(event.code);
    });
}

void GemPayment::onPaid(const std::string& code) {
    if (characterCount(code) <= kLongestResultCode) return finish(code);
    const std::size_t mark = code.find(kSignatureMark);
    receipt_.record = code.substr(0, mark);
    receipt_.signature = mark == std::string::npos ? "" : code.substr(mark + kSignatureMark.size());
    if (!JsonValue::parse(receipt_.record).isObject()) return finish("Error : 비정상적인 충전완료 호출");
    keep();
    sendReceipt();
}

void GemPayment::sendReceipt() {
    keepUnwritten();
    // Under another player's name it would be refused, and lost. It waits for its buyer to come back.
    if (receipt_.wid != webInfo().profile().Wid) return stop();
    isReceiptSent_ = true;
    const JsonValue record = JsonValue::parse(receipt_.record);
    web().addHandlerOnce(Web::RECHARGE, this, &GemPayment::onReceiptAnswered);
    web().req_RECHARGE(receipt_.sid, receipt_.gems, receipt_.price, record["orderId"].toText(),
                       record["productId"].toText(), record["purchaseTime"].toInt64(), receipt_.record,
                       receipt_.signature);
}

void GemPayment::onReceiptAnswered(const JsonValue& answer) {
    if (isSuccess(answer)) {
        discard();
        keepUnwritten();
        await(KakaoEvent::SEND_PAYMENT_INFO, {this, &GemPayment::onReported});
        return ki().sendPaymentInfo(receipt_.amount);
    }
    // An answer without a code of the service's own (a gateway's error page, a cut or foreign text) is no
    // verdict either: the money is spent, and the service credits an order once however often it hears of
    // it. Such a receipt is sent again when the game or the charge page next starts, or at the next tap on
    // a price; nobody who is not waiting hears of it meanwhile.
    if (hasAnyCode(answer) && !hasCode(answer, kUnread)) {
        discard();
    } else if (!order_->buyer) {
        return stop();
    }
    const std::string reason = answer["ErrorMsg"].toText();
    finish(reason.empty() ? errorText(answer) : reason, order_->onNotBought);
}

void GemPayment::onReported() {
    web().addHandlerOnce(Web::GETGAMEUSER, this, &GemPayment::onProfile);
    web().req_GETGAMEUSER();
    finish(boughtMessage(receipt_.productName), isOrdered() ? order_->onCredited : order_->onNotBought);
}

bool GemPayment::isOrdered() const {
    // A receipt kept before the store's code was kept with it is of no product that can be told.
    const std::string& code = receipt_.productCode;
    const std::vector<std::string>& alike = order_->alike;
    return !code.empty() &&
           (code == order_->product.PGProductCode || std::ranges::find(alike, code) != alike.end());
}

void GemPayment::onProfile() {
    web().Log().CHARGE_GEM(1);
    if (const auto page = webInfo().currentPage) {
        if (TopPage* topPage = LobbyPage::topPageOf(*page)) topPage->update();
    }
}

void GemPayment::stop() {
    isReceiptSent_ = false;
    if (const WeakRef<UILayer_Bytolbar> buyer = std::exchange(order_, std::nullopt)->buyer)
        buyer->isLocked = false;
}

void GemPayment::finish(const std::string& message, MsgBox::Completion onAnswer) {
    const WeakRef<UILayer_Bytolbar> buyer = order_->buyer;
    stop();
    if (const WeakRef<UILayer_Bytolbar> host = buyer ? buyer : webInfo().currentPage) {
        told_ = MsgBox::open(*host, message, MsgBox::OK, std::move(onAnswer));
    } else {
        const auto box = make<MsgBox>(message, MsgBox::OK);
        box->showOnTop();
        told_ = box;
    }
}

}  // namespace brakkon
