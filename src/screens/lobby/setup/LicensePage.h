// The last step of the set-up: the pilot's ID card. Going on registers the player and starts the tutorial.
#pragma once

#include "screens/lobby/setup/SetupPage.h"
#include "web/WebDataInitor.h"

namespace brakkon {

class LicensePage final : public SetupPage {
public:
    LicensePage();

private:
    void build() override;
    void registerPlayer();
    void onRefused(const std::string& code);
    void fetchProfile();
    void onProfile(SignInResult result);
    void onDispose() override;

    Ref<UIElement> ueNext;
    Ref<UIElement> uePrev;
    Ref<WebDataInitor> webDataInitor;
};

}  // namespace brakkon
