// Logs the player out of the messenger, or out of the service for good, and then runs the start-up again. It
// is no part of the option popup, since a page may replace that before the messenger has answered.
#pragma once

#include <string_view>

#include "base/Owner.h"
#include "base/Singleton.h"

namespace brakkon {

struct StatusEvent;

class SignOut final : public Owner, public Singleton<SignOut> {
public:
    void logOut();
    void withdraw();

private:
    friend Singleton;
    SignOut() = default;

    void await(std::string_view level);
    void onStatus(const StatusEvent& event);

    std::string_view awaitedLevel_;
};

}  // namespace brakkon
