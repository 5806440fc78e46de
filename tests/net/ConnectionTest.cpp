/*
 * Checks how the communication link connects, gives up and tries again, using the sandbox server's
 * journal and channel list to see what really reached it.
 */
#include "Scenes.h"
#include "Wire.h"
#include "sandbox/game/GameServer.h"
#include "support/OnlineHarness.h"
#include "web/Web.h"

namespace brakkon::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct Connection : testing::Test, OnlineHarness {
    Connection() {
        signIn();
        me.wid = server().widOf(1);
        view->changeScene(lobby);
    }

    MyInfo& me = MyInfo::getInstance();
    CommunicationManager& link = CommunicationManager::getInstance();
    const Ref<FakeLobby> lobby = make<FakeLobby>();
};

TEST_F(Connection, ANewAttemptAbandonsTheOneBefore) {
    link.connect("127.0.0.1", server().channelPort(1));
    link.connect();
    // Both attempts start before anything settles, so the single 2045 frame shows that the first
    // was given up before its own went out.
    settle();
    EXPECT_THAT(server().journal().frames(2045), SizeIs(1));
    EXPECT_EQ(server().game().channelOf(me.wid), me.channelID);

    link.connect();
    link.disconnect();
    settle();
    EXPECT_FALSE(link.isConnected());
    EXPECT_EQ(server().game().channelOf(me.wid), 0);
}

TEST_F(Connection, AMoveThatFailsEndsInAnOrdinaryLogin) {
    me.isChannelMove = true;
    // The move cannot succeed on this port; the time skipped lets the attempt end and the ordinary
    // login follow.
    link.connect("127.0.0.1", 1);
    advance(21s);
    EXPECT_THAT(lobby->heard, testing::StartsWith("loginMessage"));
    EXPECT_THAT(server().journal().frames(2135), IsEmpty());
}

TEST_F(Connection, IsTriedAgainOnlyOnTheMainPageAndOnlyWhereThereIsRoom) {
    view->changeScene(make<FakeVersus>());
    advance(21s);
    EXPECT_THAT(server().journal().requests("getotp"), IsEmpty());

    view->changeScene(make<FakeLobby>());
    // With room for no one the OTP is still asked for, twice in these 40 seconds, but no session
    // comes of it.
    webInfo().maxUserCnt = 0;
    advance(40s);
    EXPECT_THAT(server().journal().requests("getotp"), SizeIs(2));
    EXPECT_FALSE(link.session);
}

TEST_F(Connection, AnEnergyAnswerOfTheWebServiceIsFollowedUpOnTheLink) {
    link.connect();
    settle();
    web().req_ENERGYINFO();
    settle();
    EXPECT_THAT(server().journal().frames(2294), SizeIs(1));
}

}  // namespace
}  // namespace brakkon::test
