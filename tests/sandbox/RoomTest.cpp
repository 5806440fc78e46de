/*
 * Takes two clients through what surrounds a match: joining, inviting, loading, paying, the result
 * and the rematch. startFriendMatch() sets up an invited pair, while other tests join without an
 * invitation. The notices received are compared with the accounts and the state of the match, and
 * time is moved on by hand, so that silence before a deadline can be checked too.
 */
#include "MatchFixture.h"

namespace brakkon::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kUser = "ittsbssssssssss";
constexpr const char* kResult = "ibibbssissssiissbbbi";

class SandboxRoom : public MatchFixture {
protected:
    void startFriendMatch() {
        // The invitation's number goes from 2137 into the answer 2138, and the room's from 2201
        // into the join 2202, so the order is fixed: a request needs the notice before it.
        first->send(Message(2135).i32(second->wid));
        second->send(Message(2138).i32(second->take(2137).i32()).i8(1));
        EXPECT_THAT(readAll(first->take(2136), "ib"), ElementsAre(second->wid, 1));
        first->join(second->wid);
        second->send(Message(2202).i16(0).i16(100).i32(0).i16(second->take(2201).i16()));
        load({&*first, &*second});
    }

    // Reads the result up to its 17th field, a prefix of kResult, and returns that one: 1 while
    // both have stayed, 2 after the other has left.
    static int companyIn(Reader result) { return read(result, "ibibbssissssiissb").back(); }
};

TEST_F(SandboxRoom, TwoPlayersArePairedAndNothingOfTheMatchComesBeforeBothHaveLoaded) {
    first->join();
    EXPECT_EQ(first->opcodes().at(0), 2250);
    EXPECT_THAT(readAll(first->take(2250), std::string("sb") + kUser + "b"),
                ElementsAre(0, 1, wid, 8, _, 1, 0, 10, 0, 0, 0, 0, 100, 5, 5, 0, 0, 0));
    pass(2 * kSecond);
    second->join();
    EXPECT_EQ(second->opcodes().at(0), 2250);
    EXPECT_EQ(readAll(first->take(2260), kUser).at(0), second->wid);
    EXPECT_EQ(first->take(2291).i16(), 1);

    Reader start = first->await(2300);
    EXPECT_THAT(read(start, "ssb"), ElementsAre(1, _, 4));
    for (int count = 0; count < 4; ++count) {
        const std::vector<int> row = read(start, "bibssssisissssssssiibs");
        const Tank& known = tank(row[0]);
        EXPECT_EQ(row[1], row[0] % 2 == 0 ? wid : second->wid);
        // The field before the hit points is 2 for a tank left of the chasm and 1 for one right of
        // it.
        EXPECT_THAT(std::vector(row.end() - 4, row.end()),
                    ElementsAre(known.position.x, kGroundTop - 1, known.position.x < kChasmLeft ? 2 : 1,
                                known.maxHp));
    }
    EXPECT_THAT(readAll(start, "ss"), ElementsAre(10, 2000));

    first->send(Message(2301));
    // With one player loaded, neither this request nor 20 seconds of waiting yields a notice; the
    // second 2301 sets the match going.
    first->send(Message(2390).i16(1));
    pass(20 * kSecond);
    EXPECT_THAT(first->opcodes(), IsEmpty());
    second->send(Message(2301));
    EXPECT_EQ(first->await(2310).i8(), 0);
}

TEST_F(SandboxRoom, AMatchIsPaidForWhenItStartsAndWhatWasBoughtCounts) {
    const Account lender = friendWho([](const Account& other) { return other.mainTank().level() > 0; });
    change([](Account& account) {
        account.tank(10).hpLevel = 10;
        account.tank(10).item4 = 15;
        account.skins.push_back({1, 1001, 10, 105'103'000});
    });
    const int coins = me().coins;
    first->join(0, {61, 66}, lender.wid);
    // Leaving before the start costs nothing: payment falls due when the match begins, here one
    // energy and 600 + 800 coins.
    first->send(Message(2210));
    EXPECT_EQ(first->take(2211).i16(), 0);
    EXPECT_EQ(std::pair(me().energy, me().coins), std::pair(5, coins));

    first->join(0, {61, 66}, lender.wid);
    load({&*first});
    EXPECT_TRUE(match().side(1).isComputer());
    EXPECT_EQ(std::pair(me().energy, me().coins), std::pair(4, coins - 600 - 800));
    EXPECT_EQ(tank(0).maxHp, 1501 * 133 / 100);
    EXPECT_DOUBLE_EQ(tank(0).attack, 1.05);
    EXPECT_EQ(tank(0).slots[3].cost, 3);
    EXPECT_EQ(tank(2).entry.id, lender.tankId);

    win(*first);
    first->join(0, {}, lender.wid);
    load({&*first});
    EXPECT_EQ(tank(2).entry.id, 100) << "the friend's tank is resting";
}

TEST_F(SandboxRoom, AJoinIsRefusedWithItsReason) {
    const auto refusal = [&](int friendWid, const std::vector<int>& buffs, int lenderWid) {
        first->join(friendWid, buffs, lenderWid);
        return first->take(2205).i16();
    };
    EXPECT_EQ(refusal(second->wid, {}, 0), 2032);
    EXPECT_EQ(refusal(0, {60, 60}, 0), 2040);
    EXPECT_EQ(refusal(0, {1}, 0), 2040);
    EXPECT_EQ(refusal(0, {}, 77), 2031);
    // The changes to the account add up from here on: coins stay at 599, and energy at 0 until the
    // clock is moved on by a refill, which allows the join below.
    change([](Account& account) { account.coins = 599; });
    EXPECT_EQ(refusal(0, {60}, 0), 5301);
    change([](Account& account) { account.energy = 0; });
    EXPECT_EQ(refusal(0, {}, 0), 2036);

    now += kEnergyRefill;
    services->matches().map = 2;
    first->join();
    EXPECT_EQ(refusal(0, {}, 0), 2030);
    // The join is accepted at first and fails when the terrain is needed, before the energy is
    // spent.
    EXPECT_EQ(first->await(2205).i16(), 2040) << "that map has no terrain here";
    EXPECT_EQ(me().energy, 1);
}

TEST_F(SandboxRoom, TheResultFollowsTheKillingShotAndIsWrittenToBothAccounts) {
    change([](Account& account) {
        account.streak = 2;
        account.wins = 9;
    });
    services->accounts().change(second->wid, [](Account& account) { account.streak = 4; });
    const int coins = me().coins - 500;
    first->join(0, {70});
    second->join();
    load({&*first, &*second});
    win(*first);

    const std::vector<int> burst = first->opcodes();
    EXPECT_EQ(burst.front(), 2342);
    EXPECT_THAT(std::vector(burst.end() - 3, burst.end()), ElementsAre(2362, 2400, 2295));
    // This makes 251 * 4 + 150 = 1154 points. The coins rise by 2 * 251 + 1000 = 1502 over what is
    // left after paying 500 for the buff.
    const int score = (1 + 250) * 4 + 150;
    const int balance = coins + 2 * (1 + 250) + 1000;
    EXPECT_THAT(readAll(first->take(2400), kResult),
                ElementsAre(wid, _, second->wid, _, 1, 1, 250, balance, 3, 3, 150, 0, 0, score, 10, 1000, 0,
                            0, 0, 0));
    EXPECT_EQ(first->take(2295).i16(), 4);
    EXPECT_EQ(std::tuple(me().coins, me().streak, me().points, me().league),
              std::tuple(balance, 3, score, 1));

    const std::vector<int> loss = readAll(second->take(2400), kResult);
    EXPECT_EQ(std::pair(loss[8], loss[9]), std::pair(0, 4))
        << "no stars, and the streak that can be defended";
    EXPECT_EQ(services->accounts().player(second->wid).streak, 0);
}

TEST_F(SandboxRoom, WhoeverLeavesLosesAndTheOtherLearnsItOnceLoaded) {
    first->join();
    second->join();
    // Leaving before the start frees the seat, and joining again fills it; closing the connection
    // after the start loses the match. The other player hears nothing of that until its own 2301.
    second->send(Message(2210));
    EXPECT_EQ(first->take(2212).i32(), second->wid);
    second->join();
    first->await(2300);
    second->connection.close();
    EXPECT_THAT(first->opcodes(), IsEmpty());
    first->send(Message(2301));
    EXPECT_EQ(first->take(2400).i32(), wid);
}

TEST_F(SandboxRoom, AClientThatNeverLoadsDoesNotHoldTheOtherForEver) {
    first->join();
    second->join();
    first->await(2300);
    first->send(Message(2301));
    // Time runs on inside await() until the loading limit gives the match to the player who is
    // ready.
    EXPECT_EQ(first->await(2400).i32(), wid);
    EXPECT_EQ(second->take(2211).i16(), 0);
}

TEST_F(SandboxRoom, FriendsPlayAgainUntilOneLeaves) {
    startFriendMatch();
    win(*first);
    EXPECT_EQ(companyIn(first->take(2400)), 1);
    first->clear();
    first->send(Message(2410));
    EXPECT_THAT(first->opcodes(), ElementsAre(2411, 2250));
    pass(10 * kSecond);
    EXPECT_FALSE(first->has(2300));
    second->send(Message(2410));
    load({&*first, &*second});
    // Each of the two matches took one energy from the 5 at the outset.
    EXPECT_EQ(me().energy, 3);

    second->send(Message(2210));
    EXPECT_THAT(second->opcodes(), ElementsAre(2211));
    EXPECT_EQ(companyIn(first->take(2400)), 2);
    EXPECT_EQ(first->take(2211).i16(), 2047);
}

TEST_F(SandboxRoom, ARematchThatCannotHappenSendsBothBackToTheLobby) {
    startFriendMatch();
    win(*first);
    second->send(Message(2410));
    change([](Account& account) { account.energy = 0; });
    // The second player is already waiting for the rematch, so the refusal of the first has to
    // release it too.
    first->send(Message(2410));
    EXPECT_EQ(first->take(2205).i16(), 2036);
    EXPECT_EQ(second->take(2211).i16(), 0);
}

TEST_F(SandboxRoom, AFriendMayBeAbsentBusySilentOrPlayedByTheComputer) {
    const auto answerOf = [&](int friendWid) {
        first->send(Message(2135).i32(friendWid));
        return readAll(first->await(2136), "ib").back();
    };
    EXPECT_EQ(answerOf(friendWho(&Account::isIdle).wid), 3);
    // The friend asked never replies, so await() runs until the invitation lapses with 0.
    EXPECT_EQ(answerOf(second->wid), 0);
    second->join();
    EXPECT_EQ(answerOf(second->wid), 2);
    second->send(Message(2210));

    const int resident =
        friendWho([&](const Account& other) { return services->game().channelOf(other.wid) != 0; }).wid;
    EXPECT_EQ(answerOf(resident), 1);
    first->join(resident);
    load({&*first});
    EXPECT_EQ(match().side(1).wid(), resident);
    first->send(Message(2210));

    services->game().challenge(resident, wid);
    first->send(Message(2138).i32(first->take(2137).i32()).i8(1));
    // Built once, since it takes the 2201 out of the queue, and sent by both. The seat is tied to
    // the invited player, so the wrong sender is refused without spoiling it for the right one.
    const Message follow = Message(2202).i16(0).i16(100).i32(0).i16(first->take(2201).i16());
    second->send(follow);
    EXPECT_EQ(second->take(2205).i16(), 2032) << "the seat is not this player's";
    first->send(follow);
    load({&*first});
    EXPECT_EQ(match().side(0).wid(), resident);
}

}  // namespace
}  // namespace brakkon::test
