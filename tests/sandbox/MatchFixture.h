// Two certified players, and a small flat map on which a match is easy to steer.
#pragma once

#include "GameClient.h"

namespace brakkon::test {

class MatchFixture : public SandboxFixture {
public:
    // A slab of ground with a chasm in it.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 520;
    static constexpr int kGroundTop = 400;
    static constexpr int kChasmLeft = 600;
    static constexpr int kChasmRight = 680;

    MatchFixture();

    Match& match() { return *services->game().match(); }
    Tank& tank(int index) { return match().field().tanks.at(index); }

    // From the loading of a match that is about to start to the first moment of aiming.
    void load(const std::vector<GameClient*>& players);
    // The first player begins.
    void startDuel();
    void awaitAiming();
    void fire(GameClient& player, Aim aim);
    // The player, whose turn it must be, destroys what is left of the other side.
    void win(GameClient& player);

    std::optional<GameClient> first;
    std::optional<GameClient> second;
};

}  // namespace brakkon::test
