/*
 * Measures a frame of the main page with a full league list against one translucent quad of the
 * screen's size. The page is signed in to, shown and filled before any timing starts, and a check
 * makes sure that the list is really in view.
 */
#include "Comparison.h"
#include "platform/Gpu.h"
#include "platform/Pixel.h"
#include "screens/lobby/main/MainPage.h"
#include "support/OnlineHarness.h"
#include "web/WebInfo.h"

namespace brakkon::bench {
namespace {

constexpr int kLeagueRows = 100;

// The player is in the middle of it, so that rows lie on both sides of the window.
std::vector<LeagueUserInfo> league(const std::string& photo) {
    std::vector<LeagueUserInfo> rows;
    for (int place = 0; place < kLeagueRows; ++place) {
        // Place 50 gets the player's own number; the others get 0 to -99, so no two rows share
        // one.
        rows.push_back({.wid = place == kLeagueRows / 2 ? webInfo().profile().Wid : -place,
                        .userNick = "포병" + std::to_string(place),
                        .imgUrl = "o" + photo,
                        .tankID = 10,
                        .leagueScore = 20'000 - 100 * place});
    }
    return rows;
}

Bitmap translucentScreen() {
    Bitmap picture({HardwareInfo::WIDTH, HardwareInfo::HEIGHT});
    for (int y = 0; y < picture.height(); ++y) std::ranges::fill(picture.row(y), pixel::of(0x4A5AA0, 160));
    return picture;
}

void MainPageFrame(benchmark::State& state) {
    test::OnlineHarness game;
    game.signIn();
    // Not the first visit, so no popup comes up.
    webInfo().isFirstTouch = true;
    const auto page = make<MainPage>();
    game.view->changeScene(page);
    game.advance(1s);
    page->leagueRank(league(webInfo().profile().ImgUrl()));
    game.advance(1s);
    // The row looked for is the player's own. An empty or covered page would make the measured
    // frame mean little.
    if (!game.findText("포병50") || game.findSprite("dimm"))
        return state.SkipWithError("the league is not in view");

    TextureElement quad;
    quad.setImage(translucentScreen());
    Gpu& gpu = platform().gpu();
    gpu.setRasterising(true);
    // Both sides end with finish(), so each pays for its own rasterising within its own time.
    compare(
        state, 6,
        [&] {
            platform().loop().runFrame();
            gpu.finish();
        },
        [&] {
            game.view->draw(quad, Placement{});
            gpu.finish();
        });
}
BENCHMARK(MainPageFrame)->Apply(asComparison);

}  // namespace
}  // namespace brakkon::bench
