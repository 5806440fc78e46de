/*
 * Follows one client's link to the server through a quiet spell, a requested channel move, a kick
 * and a lost connection. After each step the server's idea of the channel is compared with the
 * expected one, and the journal's login frames tell a move from a fresh login. The steps build on
 * each other, as the last count covers the whole run.
 */
#include "application/Journey.h"
#include "data/MyInfo.h"
#include "net/CommunicationManager.h"
#include "sandbox/game/GameServer.h"

namespace brakkon::test {
namespace {

using testing::SizeIs;

constexpr int kCertification = 2104;
constexpr int kKeepAlive = 2120;

TEST_F(Journey, ChannelLink) {
    const int wid = startInLobby();
    const auto channel = [&] { return server().game().channelOf(wid); };
    const auto lastLoginWasAMove = [&] {
        return server().journal().frames(kCertification).back().payload.back() == 0;
    };
    const MyInfo& me = MyInfo::getInstance();
    const int first = channel();
    const int other = 3 - first;
    EXPECT_EQ(me.channelID, first);

    game->advance(41s);
    EXPECT_THAT(server().journal().frames(kKeepAlive), SizeIs(2));

    CommunicationManager::getInstance().send(pkOP_CHANNEL_MOVE_REQ(other));
    ASSERT_TRUE(game->runUntil([&] { return channel() == other; }));
    EXPECT_EQ(me.channelID, other);
    EXPECT_TRUE(lastLoginWasAMove());

    server().game().kick(wid);
    ASSERT_TRUE(game->runUntil([&] { return channel() == first; }, 1s));
    EXPECT_FALSE(lastLoginWasAMove());

    server().game().disconnect(wid);
    game->step();
    EXPECT_FALSE(CommunicationManager::getInstance().isConnected());
    // Channel 0 means that the server has no link to the player.
    ASSERT_TRUE(game->runUntil([&] { return channel() != 0; }, 21s));
    EXPECT_EQ(channel(), first) << "the channel of the kick is still excluded";
    // One login each for the start, the move, the kick and the disconnect.
    EXPECT_THAT(server().journal().frames(kCertification), SizeIs(4));
}

}  // namespace
}  // namespace brakkon::test
