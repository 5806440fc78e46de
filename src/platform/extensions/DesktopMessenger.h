// The messenger on a desktop: its dialogs are the platform's, and everything else is asked of the messenger
// service over HTTP (docs/sandbox.md). Every operation is answered, whatever becomes of the service.
#pragma once

#include "base/Url.h"
#include "platform/extensions/ExtensionContext.h"

namespace brakkon {

class DesktopMessenger final : public ExtensionContext {
public:
    JsonValue call(std::string_view function, const Arguments& arguments) override;

private:
    // The answer is an object with a `status`, or else the missing value.
    void ask(const std::string& name, Form fields, std::function<void(const JsonValue&)> onAnswer);
    void showDialog(const std::string& title, const std::string& text,
                    const std::vector<std::string>& buttons,
                    std::function<void(bool isFirstButton)> onAnswer);

    void logIn();
    void getFriends();
    void describePhone();
    void sendMessage(const std::string& receiver, const std::string& text);
    void confirmPurchase(const std::string& gems, Form order);
    void purchase(const Form& order);
    void askToExit();
    void showNotice(const std::string& title, const std::string& text, const std::string& level);
    // For what the game must get past even when the service has not heard of it.
    void tell(const std::string& name, Form fields, const std::string& level);

    bool isAskingToExit_ = false;
};

}  // namespace brakkon
