// A journey whose seed and length come from the environment.
#pragma once

#include <cstdlib>

#include "application/Journey.h"
#include "base/Numbers.h"

namespace brakkon::test {

class Soak : public Journey {
protected:
    Soak() { config.seed = seed; }

    static int setting(const char* name, int otherwise) {
        const char* text = std::getenv(name);
        return text ? parseInt32(text) : otherwise;
    }

    // So that no shop and no match is ever out of reach for long.
    void refillAccount() {
        if (server().widOf(1) == 0) return;
        server().accounts().change(server().widOf(1), [](sandbox::Account& account) {
            account.energy = 5;
            account.coins = 50'000;
            account.gems = 300;
        });
    }

    const std::uint32_t seed = static_cast<std::uint32_t>(setting("SOAK_SEED", 1));
};

}  // namespace brakkon::test
