// The battle without a server, as the lesson uses it.
#include <gmock/gmock.h>

#include "OfflineScene.h"
#include "battle/map/GeoLayer.h"

namespace brakkon::test {
namespace {

TEST(OfflineBattle, ASalvoBurstsOnTheGroundHurtsTheTargetAndCarvesNothing) {
    PageHarness game;
    const auto scene = startBattle(game, false);
    // The cast holds because startGame makes the layer an OfflineLayer, and startBattle has
    // stepped the game that far.
    const auto& layer = static_cast<OfflineLayer&>(*scene->gameLayer);
    const int ground = scene->geoLayer->getTopPoint(600, 700);

    game.drag({400, 150}, {350, 192});
    EXPECT_TRUE(game.runUntil([&] { return game.findSprite("DamageMessage", "awesome").has_value(); }));
    // The wait ends at the damage message. The extra time lets the shot finish, which endCheck
    // counts in shotsEnded.
    game.advance(3s);

    EXPECT_EQ(layer.shotsEnded, 1);
    EXPECT_EQ(scene->geoLayer->getTopPoint(600, 700), ground);
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}

}  // namespace

}  // namespace brakkon::test
