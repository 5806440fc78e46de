/*
 * Carries out messenger functions called by name, and answers them later with status events.
 * call() starts the operation and returns the missing value at once. Requests to the service go
 * through ask(), which reduces every unusable response to the missing value; questions to the
 * player go through showDialog(), which reduces the button to yes or no. A purchase passes through
 * both, the dialog first. The only state kept between calls is whether the exit question is open.
 */
#include "platform/extensions/DesktopMessenger.h"

#include <fmt/core.h>

#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/views/SystemDialog.h"

namespace brakkon {
namespace {

constexpr int kUnreachable = -1;
// The store's errors count down from the first to the last.
constexpr int kFirstPaymentError = -1000;
constexpr int kLastPaymentError = -1008;
constexpr int kPaymentCancelled = -1005;

constexpr const char* kPaymentLevel = "InappPayloadComplete";
constexpr const char* kUnreachableText = "메신저에 연결할 수 없습니다.";

bool isSuccess(const JsonValue& answer) {
    return answer["status"].isCode(0);
}

// A success without both texts is not passed off as one: its status 0 lies outside the error range
// and becomes -1000. A code within the range, such as -1003, is kept, and 5 or -2000 also becomes
// -1000.
std::string paymentResult(const JsonValue& answer) {
    if (isSuccess(answer) && answer["record"].isText() && answer["signature"].isText()) {
        return answer["record"].toText() + "/////" + answer["signature"].toText();
    }
    const int code = answer["status"].toInt();
    return std::to_string(code >= kLastPaymentError && code <= kFirstPaymentError ? code
                                                                                  : kFirstPaymentError);
}

}  // namespace

JsonValue DesktopMessenger::call(std::string_view function, const Arguments& arguments) {
    // An argument that was not given reads as empty text.
    const auto text = [&](std::size_t index) {
        return index < arguments.size() ? arguments[index].toText() : "";
    };
    if (function == "splash") logIn();
    if (function == "GetFriends") getFriends();
    if (function == "GetPhoneInfomation") describePhone();
    if (function == "SendMessage") sendMessage(text(0), text(1));
    if (function == "InappPayload") {
        // The second argument, the number of gems, appears only in the question to the player; it
        // is not part of the order.
        confirmPurchase(text(1), {{"product", text(0)}, {"key", text(2)}, {"extensionKey", text(3)}});
    }
    if (function == "AlertDialog") askToExit();
    if (function == "Notice") showNotice(text(0), text(1), "Notice");
    // The level is the name that was called, so `notify` and `toast` share a dialog but are
    // answered apart.
    if (function == "notify" || function == "toast") showNotice("알림", text(0), std::string(function));
    if (function == "LogOut") tell("logout", {}, "LogOut");
    if (function == "Unregister") tell("unregister", {}, "Unregister");
    if (function == "SendPaymentInfo") tell("payment", {{"amount", text(0)}}, "SendPaymentInfo");
    // The desktop has no advertisement to show.
    if (function == "Banner") report({"Banner", "ok"});
    return {};
}

// The account is added to each request here, so callers leave it out. A failed transfer and an
// answer without a numeric status both reach `onAnswer` as the missing value, so callers have one
// case to handle for either.
void DesktopMessenger::ask(const std::string& name, Form fields,
                           std::function<void(const JsonValue&)> onAnswer) {
    const Settings& settings = platform().settings();
    fields.emplace_back("account", settings.messengerAccount);
    const auto onResponse = [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        const JsonValue answer = response.ok ? JsonValue::parse(asText(response.body)) : JsonValue();
        onAnswer(answer["status"].isNumber() ? answer : JsonValue());
    };
    platform().http().send(
        {.url = settings.messengerService + "/messenger/" + name, .body = encodeForm(fields)},
        {this, onResponse});
}

void DesktopMessenger::showDialog(const std::string& title, const std::string& text,
                                  const std::vector<std::string>& buttons,
                                  std::function<void(bool)> onAnswer) {
    // The first button means yes, so the order of the labels matters: the one that agrees has to
    // come first.
    SystemDialog::show(title, text, buttons)
        ->answered.connect(this, [onAnswer = std::move(onAnswer)](int button) { onAnswer(button == 0); });
}

// Each failure asks the player again, so InitComplete is reported only after a successful login,
// with the whole answer, or when the player gives up, with `exit`.
void DesktopMessenger::logIn() {
    ask("login", {}, [this](const JsonValue& answer) {
        if (isSuccess(answer)) return report({"InitComplete", answer.dump()});
        showDialog("로그인", fmt::format("{}\n네트워크 상태를 확인해 주세요.", kUnreachableText),
                   {"다시 시도", "종료"}, [this](bool isRetry) {
                       isRetry ? logIn() : report({"InitComplete", "exit"});
                   });
    });
}

void DesktopMessenger::getFriends() {
    ask("friends", {}, [this](const JsonValue& answer) {
        const JsonValue nobody = JsonValue::object({{"status", kUnreachable},
                                                    {"friends_count", 0},
                                                    {"friends_info", JsonValue::array({})},
                                                    {"app_friends_info", JsonValue::array({})}});
        report({"GetFriends", (isSuccess(answer) ? answer : nobody).dump()});
    });
}

void DesktopMessenger::describePhone() {
    const JsonValue facts = JsonValue::object(
        {{"network_operator_name", "LAN"}, {"model", "Desktop"}, {"manufacturer", "Linux"}});
    // The level is not spelled like the function that asks for it, so neither can be derived from
    // the other.
    report({"GetPhoneInformation", facts.dump()});
}

void DesktopMessenger::sendMessage(const std::string& receiver, const std::string& text) {
    ask("message", {{"to", receiver}, {"text", text}}, [this](const JsonValue& answer) {
        const JsonValue failure =
            JsonValue::object({{"status", kUnreachable}, {"message", kUnreachableText}});
        // Unlike the friends list, an error from the service is passed on as it is; the substitute
        // is for having no usable answer at all.
        report({"SendMessage", (answer.exists() ? answer : failure).dump()});
    });
}

void DesktopMessenger::confirmPurchase(const std::string& gems, Form order) {
    const std::string question =
        fmt::format("보석 {}개를 구매하시겠습니까?\n\n모의 결제입니다.\n실제로 돈이 나가지 않습니다.", gems);
    // The dialog is answered after this method has returned, so the order moves into the callback.
    showDialog("결제", question, {"구매", "취소"}, [this, order = std::move(order)](bool isConfirmed) {
        // A refusal reports -1005 without asking the service, under the same level as a purchase
        // that went through.
        isConfirmed ? purchase(order) : report({kPaymentLevel, std::to_string(kPaymentCancelled)});
    });
}

void DesktopMessenger::purchase(const Form& order) {
    ask("purchase", order, [this](const JsonValue& answer) {
        report({kPaymentLevel, paymentResult(answer)});
    });
}

void DesktopMessenger::askToExit() {
    // While the question is open, further calls neither open a second dialog nor get a report of
    // their own.
    if (std::exchange(isAskingToExit_, true)) return;
    showDialog("게임 종료", "게임을 종료하시겠습니까?", {"예", "아니오"}, [this](bool isYes) {
        // Cleared for either answer, so that after a no the question can be asked again.
        isAskingToExit_ = false;
        report({"CloseComplete", isYes ? "yes" : "no"});
    });
}

void DesktopMessenger::showNotice(const std::string& title, const std::string& text,
                                  const std::string& level) {
    showDialog(title, text, {"확인"}, [this, level](bool) { report({level, "ok"}); });
}

// Reports `failed` for a refusal as well as for no answer, so the caller is not left waiting.
void DesktopMessenger::tell(const std::string& name, Form fields, const std::string& level) {
    ask(name, std::move(fields), [this, level](const JsonValue& answer) {
        report({level, isSuccess(answer) ? "ok" : "failed"});
    });
}

}  // namespace brakkon
