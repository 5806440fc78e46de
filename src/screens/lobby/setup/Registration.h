// Registers the new player with the choices of the set-up. It is no part of a page, since the player may go
// back and forth between the pages meanwhile and must still be registered only once.
#pragma once

#include <string>

#include "base/Signal.h"
#include "base/Singleton.h"

namespace brakkon {

class JsonValue;

class Registration final : public Owner, public Singleton<Registration> {
public:
    // For a player who is registered already, sends `succeeded` before it returns.
    void start();
    // The set-up is over; the next one is another player's.
    void finish() { isRegistered_ = false; }

    Signal<> succeeded;
    // With the service's code.
    Signal<const std::string&> refused;

private:
    friend Singleton;
    Registration() = default;

    void onAnswer(const JsonValue& answer);

    bool isRegistered_ = false;
};

}  // namespace brakkon
