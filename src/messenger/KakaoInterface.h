// The game's way to the messenger: login, friends, messages, dialogs and payments. In its own right it is the
// desktop substitute, which answers four operations with samples, during the call, and ignores the others.
// So listen first, then call; and test the level, since every listener hears every answer.
#pragma once

#include <string>

#include "base/Object.h"
#include "base/Signal.h"
#include "platform/extensions/ExtensionContext.h"

namespace brakkon {

// The levels of the answers.
struct KakaoEvent {
    static constexpr const char* INIT_COMPLETE = "InitComplete";
    static constexpr const char* GET_FRIENDS = "GetFriends";
    // The substitute's answer to getSystemInfomation(), and the extension's.
    static constexpr const char* GET_SYSTTEM_INFOMATION = "getSystemInfomation";
    static constexpr const char* GET_PHONE_INFORMATION = "GetPhoneInformation";
    static constexpr const char* SEND_MESSAGE = "SendMessage";
    static constexpr const char* INAPP_PAYLOAD_COMPLETE = "InappPayloadComplete";
    static constexpr const char* CLOSE_COMPLETE = "CloseComplete";
    static constexpr const char* NOTICE = "Notice";
    static constexpr const char* LOG_OUT = "LogOut";
    static constexpr const char* UNREGISTER = "Unregister";
    static constexpr const char* SEND_PAYMENT_INFO = "SendPaymentInfo";
};

class KakaoInterface : public Object {
public:
    // The login.
    virtual void splash();
    virtual void getFriends();
    virtual void getSystemInfomation();
    virtual void sendMessage(const std::string& /*id*/, const std::string& /*message*/) {}
    // Buys the store's product `act`, which is worth `sku` gems.
    virtual void inappPayload(const std::string& /*act*/, int /*sku*/, const std::string& /*key*/) {}
    // Asks whether to leave the game.
    virtual void alertDialog() {}
    virtual void notice(const std::string& title, const std::string& content);
    virtual void logOut() {}
    virtual void unregister() {}
    virtual void banner() {}
    virtual void sendPaymentInfo(const std::string& /*pay*/) {}

    Signal<const StatusEvent&> status;
};

// The interface in use: the substitute, until the entry object has chosen.
KakaoInterface& ki();
void setKi(Ref<KakaoInterface> messenger);

}  // namespace brakkon
