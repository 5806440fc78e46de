// A signed-in player, from whom a test goes straight to the shop that it is about.
#pragma once

#include "LobbyFixture.h"

namespace brakkon::test {

class ShopFixture : public LobbyFixture {
protected:
    ShopFixture() { startInLobby(); }

    void waitForPage() {
        ASSERT_TRUE(game->runUntil([] { return !ZoGlobals::sv->isLoading; }));
        game->step(2);
        server().journal().clear();
    }
};

}  // namespace brakkon::test
