/*
 * Plays match after match in one running game and checks that the live object and texture counts
 * after the last match equal those after the fifth. Each round refills the account, fixes the seed
 * and map of the next match, plays it out and taps through the result screen back to the lobby
 * page. The counts are taken only at those two points, on the same page, with the registered files
 * subtracted.
 */
#include <fmt/core.h>

#include "Soak.h"
#include "application/MatchPlayer.h"
#include "engine/SoundManager.h"
#include "engine/SpriteLoader.h"
#include "engine/SpriteManager.h"
#include "platform/Gpu.h"
#include "screens/lobby/main/MainPage.h"
#include "ui/Navigator.h"

namespace brakkon::test {
namespace {

constexpr int kMaps = 13;
// The counts after this match are the baseline, so what the first five matches load for good isn't
// taken for growth.
constexpr int kSettledAfter = 5;

// Sprite and sound files stay registered on purpose, and there are only so many.
std::pair<int, int> liveBesidesFiles() {
    std::size_t objects = Object::liveCount();
    int textures = platform().gpu().textureCount();
    for (const auto& [key, file] : SpriteManager::getInstance().files()) {
        --objects;
        textures -= static_cast<int>(static_cast<const SpriteLoader&>(*file).textures().size());
    }
    return {static_cast<int>(objects - SoundManager::getInstance().files().size()), textures};
}

// By the result screen's own way out, past whatever it shows first.
bool leaveResult(Harness& game) {
    return game.runUntil(
        [&] {
            // Tested before the search for buttons, so nothing more is tapped once the lobby page
            // has loaded.
            if (ZoGlobals::sv->presentSceneAs<MainPage>() && !ZoGlobals::sv->isLoading) return true;
            const auto button = game.findText("확인") ? game.findText("확인") : game.findSprite("btn_close");
            if (const auto exit = button ? button : game.findText("나가기")) game.tap(exit->center());
            return false;
        },
        1min);
}

TEST_F(Soak, MatchesInARow) {
    startInLobby();
    MatchPlayer player(*game, server());
    const int matches = setting("SOAK_MATCHES", 100);
    std::pair<int, int> settled;

    for (int played = 1; played <= matches && !HasFailure(); ++played) {
        SCOPED_TRACE(testing::Message() << "match " << played);
        refillAccount();
        // With seed 1, match 13 gets seed 1013 and map 1, and match 14 gets map 2.
        server().matches() = {.seed = seed * 1000 + played, .map = played % kMaps + 1, .searchSeconds = 0};
        navigator().openWaitingRoom();
        player.playOut();
        ASSERT_TRUE(leaveResult(*game)) << "no way on from " << testing::PrintToString(game->texts());
        if (played != kSettledAfter && played != matches) continue;

        // On a page that shows the same whatever was played.
        navigator().openChargePage(ChargeTab::Cash);
        game->advance(1s);
        const std::pair live = liveBesidesFiles();
        fmt::print("after match {}: {} objects, {} textures\n", played, live.first, live.second);
        if (played == kSettledAfter) settled = live;
        EXPECT_EQ(live, settled);
    }
}

}  // namespace
}  // namespace brakkon::test
