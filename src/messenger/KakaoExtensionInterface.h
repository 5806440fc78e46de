// The messenger on a device: every operation goes to the native extension, and its answers, which are later
// events, come back unchanged.
#pragma once

#include "messenger/KakaoInterface.h"

namespace brakkon {

class KakaoExtensionInterface : public KakaoInterface {
public:
    // Throws std::runtime_error when the extension is not installed.
    KakaoExtensionInterface();

    void splash() override { request("splash"); }
    void getFriends() override { request("GetFriends"); }
    void getSystemInfomation() override { request("GetPhoneInfomation"); }
    void sendMessage(const std::string& id, const std::string& message) override {
        request("SendMessage", {id, message});
    }
    void inappPayload(const std::string& act, int sku, const std::string& key) override;
    void alertDialog() override { request("AlertDialog"); }
    void notice(const std::string& title, const std::string& content) override {
        request("Notice", {title, content});
    }
    void logOut() override { request("LogOut"); }
    void unregister() override { request("Unregister"); }
    void banner() override { request("Banner"); }
    void sendPaymentInfo(const std::string& pay) override { request("SendPaymentInfo", {pay}); }

    // These two expect no answer, and do not start the forwarding of answers.
    void notify(const std::string& message) { context_->call("notify", {message}); }
    void toast(const std::string& message) { context_->call("toast", {message}); }

protected:
    void onDispose() override;

private:
    // An operation without arguments passes one that is empty.
    void request(std::string_view function, const ExtensionContext::Arguments& arguments = {JsonValue()});
    void forward(const StatusEvent& event) { status.emit(event); }

    Ref<ExtensionContext> context_;
};

}  // namespace brakkon
