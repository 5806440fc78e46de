// The game through every lobby page and a whole match, with each frame rasterised. The sandbox runs in the
// same process, so the peak memory is a little more than the game's own.

#include "End.h"
#include "application/Journey.h"
#include "application/MatchPlayer.h"
#include "platform/Gpu.h"

namespace brakkon::test {
namespace {

TEST_F(Journey, LobbyAndMatch) {
    startInLobby();
    platform().gpu().setRasterising(true);
    for (const auto open : {&Navigator::openMainPage, &Navigator::openTankPage, &Navigator::openInventoryPage,
                            &Navigator::openVersusPage}) {
        (navigator().*open)();
        game->advance(1s);
    }
    navigator().openChargePage(ChargeTab::Cash);
    game->advance(1s);

    server().matches() = {.seed = 7, .map = 10, .computer = sandbox::Skill::Strong, .searchSeconds = 0};
    navigator().openWaitingRoom();
    MatchPlayer player(*game, server());
    player.playOut();
    if (!HasFailure()) endWithPeakMemory();
}

}  // namespace
}  // namespace brakkon::test
