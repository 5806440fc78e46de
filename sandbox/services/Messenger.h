// The messenger platform behind the client's desktop extension: login, friends, messages and a store in
// which no money moves. docs/sandbox.md lists the calls.
#pragma once

#include "sandbox/World.h"

namespace brakkon::sandbox {

class Messenger {
public:
    explicit Messenger(World& world) : world_(world) {}

    // Missing for an unknown call or account.
    JsonValue answer(std::string_view call, const JsonValue& fields);

    // What a client has to show in order to pay.
    std::string paymentKey() const;
    std::string paymentExtensionKey() const;

private:
    JsonValue::Members describe(const Person& person) const;
    JsonValue friendsOf(const Person& player) const;
    JsonValue purchase(const Person& buyer, const JsonValue& fields);

    World& world_;
};

}  // namespace brakkon::sandbox
