// The screens around a match, in the whole application.

#include "application/Journey.h"
#include "engine/VexelView.h"
#include "ui/Navigator.h"

namespace brakkon::test {
namespace {

// Goes into the waiting room twice and leaves by a different way each time: first by the room's
// exit button, then through the options box, confirming the question it asks. The second exit must
// bring back the lobby's start button with the options box gone, and the server must have received
// frame 2210 twice over both visits.
TEST_F(Journey, LeavingTheRoomAndTheMatch) {
    server().matches() = {.firstSeat = 0, .searchSeconds = 3};
    startInLobby();
    // The start button alone is not enough: the room is opened only once isLoading has cleared as
    // well.
    const auto enterRoom = [&] {
        ASSERT_TRUE(
            game->runUntil([&] { return game->findSprite("btn_m_start") && !ZoGlobals::sv->isLoading; }));
        navigator().openWaitingRoom();
    };

    enterRoom();
    game->tapSprite("btn_standby_exit");

    enterRoom();
    game->tapSprite("settingBTN");
    game->tapSprite("btn_close");
    game->tapSprite("settingBTN");
    game->tapText("로비로 나가기");
    game->saveScreen("match-leave-question");
    game->tapText("네");
    EXPECT_TRUE(game->runUntil([&] { return game->findSprite("btn_m_start").has_value(); }));
    EXPECT_FALSE(game->findSprite("bg_option"));
    EXPECT_EQ(server().journal().frames(2210).size(), 2u);
}

}  // namespace
}  // namespace brakkon::test
