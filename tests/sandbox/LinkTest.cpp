/*
 * Tests the link to the game server from the inside out. Framing is checked alone against
 * written-out bytes, raw connections send what is no frame, and game clients log in and read their
 * answers by opcode. The fixture's accounts, clock, faults and journal are shared by all clients
 * of a test, so one client's login or a moved clock shows in what another receives.
 */
#include "GameClient.h"

namespace brakkon::test {
namespace {

using testing::_;
using testing::ElementsAre;
using SandboxLink = SandboxFixture;

TEST(SandboxFraming, FramesAreCutAndEncipheredAsTheLayoutSays) {
    const Message message = Message(2120).i32(1001).i16(1).i16(0xBBAA);
    Framing framing({});
    // The length 5 covers the opcode (2121 is 0x0849, low byte first), one byte for the text's
    // length and the two bytes of the character.
    EXPECT_EQ(framing.wrap(Message(2121).text("탄")),
              (Bytes{0xFE, 0xFC, 0xFA, 5, 0, 0x49, 0x08, 2, 0xC5, 0xBA, 0xFB, 0xFD, 0xFE}));

    // The first half is taken in order and the second reversed.
    framing.setKey({3, 5, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80});
    const Bytes frame{0xFE, 0xFC, 0xFA, 10,   0,    0xB7, 0xF8, 0x2A, 0xB1,
                      0x4B, 0x94, 0x64, 0x59, 0x9D, 0x40, 0xFB, 0xFD, 0xFE};
    EXPECT_EQ(framing.wrap(message), frame);
    // Before every byte, the last one included, there must be no message yet; only the complete
    // frame gives one.
    for (const std::uint8_t byte : frame) {
        EXPECT_FALSE(framing.next());
        framing.feed({&byte, 1});
    }
    EXPECT_EQ(framing.next(), message.body());
}

TEST(SandboxFraming, ALongTextIsCutBetweenCharacters) {
    std::string text;
    for (int i = 0; i < 70; ++i) text += "탄";
    // Seventy characters of two bytes are 140. The length, right after the opcode, says 126, which
    // is 63 whole characters.
    EXPECT_EQ(Message(0).text(text).body().at(2), 126);
}

TEST_F(SandboxLink, APasswordCertifiesOnce) {
    const int password = call("getotp")["OTP"].toInt();
    GameClient client(*this, wid, 2);
    client.join();
    // Without a login the join gets the same code as a wrong password.
    EXPECT_EQ(client.take(2205).i16(), 2014);
    EXPECT_EQ(client.certify(password + 1), 2014);
    // The wrong attempt has not used up the password; this login does, as the next client finds.
    EXPECT_EQ(client.certify(password), 0);
    EXPECT_THAT(readAll(client.take(2660), "bbisis"), ElementsAre(0, 0, 0, 0, me().coins, 0));
    EXPECT_EQ(GameClient(*this, wid).certify(password), 2014);

    client.send(Message(2120).i32(wid).i16(1));
    client.send(Message(2294));
    EXPECT_TRUE(client.has(2121));
    EXPECT_THAT(readAll(client.take(2295), "ssi"), ElementsAre(5, _, _));
    EXPECT_EQ(services->game().channelOf(wid), 2);
    client.connection.close();
    // Lets the server notice the closed connection before it is asked.
    settle();
    EXPECT_EQ(services->game().channelOf(wid), 0);
}

TEST_F(SandboxLink, ASecondLoginOustsTheFirstButAChannelMoveDoesNot) {
    GameClient first(*this, wid);
    first.certify();
    first.send(Message(2111).i16(1));
    EXPECT_THAT(readAll(first.take(2112), "ss"), ElementsAre(1, 2020));
    first.send(Message(2111).i16(2));
    const std::vector<int> move = readAll(first.take(2112), "sstii");
    // The last value is a password for the other channel. Logging in with it marks a move, so the
    // first client is not told that it was ousted.
    EXPECT_THAT(move, ElementsAre(2, 0, 9, services->channelPort(2), _));

    GameClient moved(*this, wid, 2);
    EXPECT_EQ(moved.certify(move.back()), 0);
    EXPECT_FALSE(first.has(2109));

    GameClient other(*this, wid);
    // This one fetches a fresh password, which makes it a new login.
    other.certify();
    EXPECT_TRUE(moved.has(2109));
    moved.connection.close();
    services->game().kick(wid);
    EXPECT_TRUE(other.has(2610));
}

TEST_F(SandboxLink, WhatIsNoFrameEndsThatConnectionAlone) {
    GameClient bystander(*this, wid);
    bystander.certify();
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them.
    for (const std::string& bytes :
         {"GET / HTTP/1.1"s, "\xFE\xFC\xFA\xFF\xFF"s, "\xFE\xFC\xFA\0\0\xFB\xFD\xFE"s,
          "\xFE\xFC\xFA\2\0\x38\x08\xFB\xFD\xFE"s, "\xFE\xFC\xFA\2\0\x48\x08\xFB\xFD\0"s}) {
        Connection connection(services->channelPort(1));
        connection.send(bytes);
        settle();
        // Needed for its side effect: only a read notices that the server has hung up.
        connection.receive();
        EXPECT_TRUE(connection.hasEnded()) << testing::PrintToString(bytes);
    }
    bystander.send(Message(2720));
    EXPECT_EQ(services->game().channelOf(wid), 1);
}

TEST_F(SandboxLink, FaultsStrikeByOpcode) {
    GameClient client(*this, wid);
    services->faults().refuse(2104, 2010);
    EXPECT_EQ(client.certify(), 2010);
    EXPECT_EQ(client.certify(), 0);
    // Drops the messages of the login, so that the list further down holds nothing but the late
    // answer.
    client.clear();

    // The first request is lost and the second waits 300 ms, so two requests bring one answer, yet
    // both are in the journal.
    services->faults().drop(2294);
    services->faults().delay(2294, 300);
    client.send(Message(2294));
    client.send(Message(2294));
    EXPECT_FALSE(client.has(2295));
    pass(300);
    EXPECT_THAT(client.opcodes(), ElementsAre(2295));
    EXPECT_EQ(services->journal().frames(2294).size(), 2U);

    services->game().disconnect(wid);
    // Reads from the connection, without which hasEnded() would not know of the end.
    client.clear();
    EXPECT_TRUE(client.connection.hasEnded());
}

TEST_F(SandboxLink, FriendsAndRanksAreListed) {
    GameClient second(*this, services->registerPlayer(2), 2);
    GameClient client(*this, wid);
    second.certify();
    client.certify();

    client.send(Message(2130));
    Reader positions = client.take(2131);
    // Stops one row early, so that readAll can check the last row and that nothing follows it.
    for (int count = positions.i16(); count > 1; --count) read(positions, "isii");
    EXPECT_THAT(readAll(positions, "isii"), ElementsAre(second.wid, 2, 0, 0));
    second.join();
    client.send(Message(2132).i32(second.wid));
    EXPECT_THAT(readAll(client.take(2133), "isb"), ElementsAre(second.wid, 2, 1));

    change([](Account& account) { account.points = 99999; });
    client.send(Message(2665));
    Reader ranks = client.take(2666);
    const int count = read(ranks, "bs").back();
    EXPECT_THAT(read(ranks, "itttssssis"), ElementsAre(wid, 17, 8, _, 1, 10, 0, 0, 99999, 1));
    // Reading the other rows by the same layout shows that the count and the rows agree.
    for (int row = 1; row < count; ++row) read(ranks, "itttssssis");
    EXPECT_TRUE(ranks.rest().empty());
}

TEST_F(SandboxLink, LastWeeksLeagueIsAnnouncedAndPaidOnce) {
    change([](Account& account) {
        account.league = 2;
        account.points = 2500;
    });
    const int coins = me().coins;
    now += 7 * kDay;
    // Both logins come after the week has turned. The first is told of the 2000 coins; the second
    // gets 0 as news and finds the balance unchanged.
    for (const int isNews : {1, 0}) {
        GameClient client(*this, wid);
        client.certify();
        EXPECT_THAT(readAll(client.take(2660), "bbisis"),
                    ElementsAre(isNews, 3, 2500, isNews * 2000, coins + 2000, 0));
    }
    EXPECT_EQ(me().points, 0);
}

TEST_F(SandboxLink, AStreakIsAppliedOnlyWhenPaidForAndPaidForOnlyOnce) {
    GameClient client(*this, wid);
    client.certify();
    const auto apply = [&](int goods) {
        client.send(Message(2630).i16(goods));
        return client.take(2631);
    };
    // Nothing has been bought yet.
    EXPECT_NE(readAll(apply(26), "s").at(0), 0);

    change([](Account& account) { account.lostStreak = 7; });
    const int coins = me().coins;
    EXPECT_NE(codeOf("buygoods", {{"gid", 20}}), 0) << "too cheap for that streak";
    EXPECT_EQ(codeOf("buygoods", {{"gid", 21}}), 0);
    EXPECT_EQ(codeOf("buygoods", {{"gid", 21}}), 5306);
    EXPECT_THAT(readAll(apply(21), "ssbs"), ElementsAre(0, 21, _, 7));
    // The purchase was used up by the first time.
    EXPECT_NE(apply(21).i16(), 0);
    EXPECT_EQ(codeOf("buygoods", {{"gid", 27}}), 0);
    EXPECT_THAT(readAll(apply(27), "ssbs"), ElementsAre(0, 27, _, 10));
    // Just the two accepted purchases were charged, 16000 together.
    EXPECT_EQ(me().coins, coins - 5000 - 11000);
}

}  // namespace
}  // namespace brakkon::test
