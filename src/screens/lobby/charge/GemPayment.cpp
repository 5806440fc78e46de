#include "screens/lobby/charge/GemPayment.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "messenger/KakaoInterface.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "screens/lobby/common/LobbyPage.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr double kWithTax = 1.1;
constexpr std::size_t kLongestResultCode = 10;
constexpr std::string_view kSignatureMark = "/////";
constexpr Millis kResendPause = 2s;

}  // namespace

std::string boughtMessage(const std::string& name) {
    return name + "을\n성공적으로 구매 하였습니다.";
}

std::string paymentAmount(int price) {
    return numberText(price * kWithTax);
}

bool GemPayment::buy(Order order) {
    if (order_) return false;
    order_ = std::move(order);
    order_->buyer->isLocked = true;
    web().addHandlerOnce(Web::CHECKRECHARGE, this, &GemPayment::onChecked);
    web().req_CHECKRECHARGE(order_->product.ProductId);
    return true;
}

void GemPayment::onChecked(const JsonValue& answer) {
    // Nothing has been paid yet, and whoever has left the shop no longer expects to be asked.
    if (!order_->buyer) return order_.reset();
    if (!isSuccess(answer)) return finish(errorText(answer));
    tmpSid = answer["Sid"].toInt();
    await(KakaoEvent::INAPP_PAYLOAD_COMPLETE, {this, &GemPayment::onPaid});
    const WebChargeData& product = order_->product;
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
    record_ = code.substr(0, mark);
    signature_ = mark == std::string::npos ? "" : code.substr(mark + kSignatureMark.size());
    if (!JsonValue::parse(record_).isObject()) return finish("Error : 비정상적인 충전완료 호출");
    sendReceipt();
}

void GemPayment::sendReceipt() {
    const JsonValue record = JsonValue::parse(record_);
    web().addHandlerOnce(Web::RECHARGE, this, &GemPayment::onReceiptAnswered);
    web().req_RECHARGE(tmpSid, order_->product.GameBalance, order_->product.RechargeAmount,
                       record["orderId"].toText(), record["productId"].toText(),
                       record["purchaseTime"].toInt64(), record_, signature_);
}

void GemPayment::onReceiptAnswered(const JsonValue& answer) {
    if (!answer["ErrorCode"].exists()) {
        // The money is spent, and the service credits an order once however often it hears of it.
        platform().loop().after(kResendPause, {this, &GemPayment::sendReceipt});
    } else if (isSuccess(answer)) {
        await(KakaoEvent::SEND_PAYMENT_INFO, {this, &GemPayment::onReported});
        ki().sendPaymentInfo(order_->amount);
    } else {
        const std::string reason = answer["ErrorMsg"].toText();
        finish(reason.empty() ? errorText(answer) : reason, order_->onRefused);
    }
}

void GemPayment::onReported() {
    web().addHandlerOnce(Web::GETGAMEUSER, this, &GemPayment::onProfile);
    web().req_GETGAMEUSER();
    finish(boughtMessage(order_->product.Name), order_->onCredited);
}

void GemPayment::onProfile() {
    web().Log().CHARGE_GEM(1);
    if (const auto page = webInfo().currentPage) {
        if (TopPage* topPage = LobbyPage::topPageOf(*page)) topPage->update();
    }
}

void GemPayment::finish(const std::string& message, MsgBox::Completion onAnswer) {
    const WeakRef<UILayer_Bytolbar> buyer = std::exchange(order_, std::nullopt)->buyer;
    if (buyer) buyer->isLocked = false;
    if (const WeakRef<UILayer_Bytolbar> host = buyer ? buyer : webInfo().currentPage) {
        MsgBox::open(*host, message, MsgBox::OK, std::move(onAnswer));
    } else {
        make<MsgBox>(message, MsgBox::OK)->showOnTop();
    }
}

}  // namespace brakkon
