/*
 * Builds request packets and compares the bytes they produce with payloads written out by hand.
 * The first test frames each packet directly through getPacket(). The second sends joins over the
 * link and reads them back from the recording session, because there the bytes depend on player
 * state and on frames received earlier. Both lean on the WireTest fixture for the member id and
 * the connection.
 */
#include "Wire.h"
#include "web/WebInfo.h"

namespace brakkon::test {
namespace {

using Requests = WireTest;

TEST_F(Requests, HaveTheirLayouts) {
    const auto frame = [](const IPacket& packet) { return bytesOf(packet.getPacket()); };
    // Numbers are little-endian and narrowed on the way out. The move to {300.9, -1.5} drops its
    // fractions towards zero, giving 300 (2c010000) and -1 (ffffffff), the angle 359.9 becomes 359
    // (6701), and the mine id 0x10005 keeps its low 16 bits, 0500.
    const struct {
        Bytes sent;
        int opcode;
        const char* payload;
    } cases[] = {
        {frame(pkOP_PACKET_TEST_REQ()), 2051, "0100 02000000"},
        {frame(PkOP_CERTIFICATION_REQ(0x01020304, -2, false)), 2104, "04030201 feffffff 00"},
        {frame(pkOP_CHANNEL_MOVE_REQ(2)), 2111, "0200"},
        {frame(pkOP_ALIVE_PACKET_SND(1000)), 2120, "e9030000 e803"},
        {frame(pkOP_FRIEND_ALLPOS_REQ()), 2130, ""},
        {frame(pkOP_FRIEND_POS_REQ(7)), 2132, "07000000"},
        {frame(pkOP_FRIEND_WITH_REQ(8)), 2135, "08000000"},
        {frame(pkOP_FRIEND_INVITE_ANS(9, kFriendHasNoEnergy)), 2138, "09000000 06"},
        {frame(pkOP_GAME_LEAVE_REQ()), 2210, ""},
        {frame(pkOP_ENERGY_HAS_REQ()), 2294, ""},
        {frame(pkGAME_LOADING_FIN()), 2301, ""},
        {frame(pkGAME_TANK_TURN_START(3)), 2311, "03"},
        {frame(pkGAME_TURN_SKIP_REQ()), 2320, ""},
        {frame(pkGAME_TANK_MOVE_REQ(1, {300.9, -1.5}, true)), 2330, "01 2c010000 ffffffff 01"},
        {frame(pkGAME_TANK_MOVE_REQ(1, {}, false)), 2330, "01 00000000 00000000 02"},
        {frame(pkGAME_ITEM_USE_REQ(2, 24)), 2335, "02 1800"},
        {frame(pkGAME_SHOT_FIRE_REQ(1, {16, 32}, 359.9, 130)), 2340, "01 10000000 20000000 6701 8200"},
        {frame(pkGAME_STEP_ON_MINE_REQ(1, 0x10005, {16, 32})), 2355, "01 0500 10000000 20000000"},
        {frame(pkGAME_TURN_FIN()), 2370, ""},
        {frame(pkGAME_CHARGE_GAMEENERGY_REQ()), 2385, ""},
        {frame(pkGAME_CHAT_EMOT_REQ(10)), 2390, "0a00"},
        {frame(pkGAME_CLOSE_RESULT_REQ()), 2410, ""},
        {frame(pkOP_EVENT_POPUP_REVIEW_SND(true)), 2600, "01"},
        {frame(pkOP_BUY_WINCONTINUITY(80)), 2630, "5000"},
        {frame(pkOP_EVENT_RACERANK_INFO_REQ()), 2650, ""},
        {frame(pkOP_EVENT_RACERANK_REQ(65536)), 2652, "00000100"},
        {frame(pkOP_LEAGUE_RANK_REQ()), 2665, ""},
    };
    for (const auto& [sent, opcode, payload] : cases) EXPECT_EQ(sent, plainFrame(opcode, payload)) << opcode;
    // One frame is spelled out whole, so that the layout does not rest on plainFrame alone: length
    // 2, then 2370, which is 0x0942.
    EXPECT_EQ(frame(pkGAME_TURN_FIN()), hex("fefcfa 0200 4209 fbfdfe"));
}

TEST_F(Requests, AJoinNamesOnlyWhatThePlayerChose) {
    webInfo().webGameUserData = std::make_shared<WebGameUserData>();
    webInfo().webGameUserData->TankId = 11;
    // Nothing here has set isChangeTankStatus yet, so the stored TankId 11 stays out and its field
    // is 0.
    link.send(pkOP_GAME_JOIN_REQ());

    me.isChangeTankStatus = true;
    me.subtankid = 3;
    me.gameWithFriend = 9;
    me.buffArray = {60, 70};
    link.send(pkOP_GAME_JOIN_REQ());

    receive(2211, "0000");
    // This 42 (2a00) returns as the last field of the 2202 frame, so it has to arrive before that
    // join is sent.
    receive(2201, "2a00");
    me.friendwid = 5;
    link.send(pkOP_GAME_JOIN_FOLLOW());

    EXPECT_THAT(session->sent,
                testing::ElementsAre(plainFrame(2200, "0000 6400 00000000 00000000 00"),
                                     plainFrame(2200, "0b00 0300 00000000 09000000 02 3c00 4600"),
                                     plainFrame(2202, "0000 0000 05000000 2a00")));
}

}  // namespace
}  // namespace brakkon::test
