/*
 * Drives the sandbox services through their request interface and checks the answers along with
 * the resulting account state. Most tests act as the fixture's own player, and several add a
 * second one to see the other side of a friendship or gift. Time is the fixture's now value, which
 * tests move forward by hand, so waiting periods are exact and need no sleeping.
 */
#include "SandboxFixture.h"

namespace brakkon::test {
namespace {

using SandboxAccount = SandboxFixture;

TEST_F(SandboxAccount, ANewPlayerSignsUpAndIsStillThereAfterARestart) {
    const JsonValue kid =
        JsonValue::parse(post("/messenger/login", {{"account", "2"}}).body)["user_id"].toText();
    const JsonValue stranger = call("getmember", {{"kid", kid}});
    EXPECT_TRUE(stranger["ErrorCode"].isCode(-10) && stranger["Wid"].isCode(0) &&
                stranger["Update"].isCode(0));
    const int second = call("addmember", {{"kid", kid}})["Wid"].toInt();
    // Membership and profile are separate steps: a member without a profile answers Wid 0, while
    // the unregistered wid 5 answers -999.
    EXPECT_TRUE(call("getgameuser", {{"wid", second}})["Wid"].isCode(0));
    EXPECT_TRUE(call("getgameuser", {{"wid", 5}})["Wid"].isCode(-999));

    // The quote and SQL text must be stored as plain characters and come back unchanged after the
    // restart.
    const std::string nickname = "톰'); DROP TABLE tanks;--";
    const auto signUp = [&](int tank, const std::string& picture) {
        return call("addgameuser", {{"wid", second}, {"kid", kid}, {"n", nickname}, {"a", 3}, {"tid", tank}},
                    {{"i", picture}})["ErrorCode"]
            .toInt();
    };
    EXPECT_EQ(signUp(13, "o"), 5003);
    // The refused attempts must leave the player free to sign up, since the next call reuses the
    // same wid and nickname and expects 0.
    EXPECT_EQ(signUp(42, "ofile:///etc/passwd"), -11);
    EXPECT_EQ(signUp(42, "xhttp://example.test/me.png"), 0);

    restart();
    const JsonValue profile = call("getgameuser", {{"wid", second}});
    EXPECT_EQ(profile["UserNick"].toText(), nickname);
    EXPECT_EQ(profile["KakaoId"].toText(), kid.toText());
    EXPECT_EQ(profile["ImgUrl"].toText(), "xhttp://example.test/me.png");
    EXPECT_EQ(profile["TankId"].toInt(), 42);
    EXPECT_EQ(profile["GameItem1"].toInt(), 1);
    EXPECT_EQ(profile["GiftCount"].toInt(), 1);
    EXPECT_EQ(profile["NextEnergySec"].toInt(), -1);
    EXPECT_EQ(call("friendlist")["friends"].items().back()["Wid"].toInt(), second);
    // The new player is already in the friend list without any addfriend call, so adding them is
    // refused as a duplicate.
    EXPECT_EQ(codeOf("addfriend", {{"fwid", std::to_string(second)}}), 5101);
}

TEST_F(SandboxAccount, LeavingHidesAPlayerFromFriendsUntilItIsCancelled) {
    const int second = services->registerPlayer(2);
    // Asks again on each call, so it shows how the second player sees the first at that moment:
    // the id reads "0" while leaving is pending and returns once it is cancelled.
    const auto seenId = [&] {
        return call("friendlist", {{"wid", second}})["friends"].items().at(1)["KakaoId"].toText();
    };
    call("leavemember");
    EXPECT_EQ(codeOf("getmember"), -13);
    EXPECT_EQ(seenId(), "0");
    call("leavecancel");
    EXPECT_EQ(codeOf("getmember"), 0);
    EXPECT_EQ(seenId(), me().messengerId);
}

TEST_F(SandboxAccount, EnergyComesBackByTheClockUpToItsLimit) {
    now += kHour;
    change([&](Account& account) {
        account.spendEnergy(now);
        account.spendEnergy(now);
    });
    const auto energy = [&] {
        const JsonValue answer = call("energyinfo");
        return std::pair(answer["HasEnergy"].toInt(), answer["NextEnergy"].toInt());
    };
    // One unit returns every 600 seconds. After 11 minutes, 3 becomes 4 and the spare minute
    // counts towards the next unit, leaving 540. At the limit of 5 nothing is pending, which is
    // reported as -1.
    EXPECT_EQ(energy(), std::pair(3, 600));
    now += 11 * kMinute;
    EXPECT_EQ(energy(), std::pair(4, 540));
    now += kDay;
    EXPECT_EQ(energy(), std::pair(5, -1));
}

TEST_F(SandboxAccount, AGiftGoesOnceInTwentyHoursAndIsAcceptedOnce) {
    const int second = services->registerPlayer(2);
    const auto send = [&](int receiver) { return codeOf("sendgift", {{"s", wid}, {"r", receiver}}); };
    EXPECT_EQ(send(second), 0);
    EXPECT_EQ(send(second), 5103);
    EXPECT_EQ(send(friendWho(&Account::deniesGifts).wid), 5104);
    EXPECT_EQ(send(wid), -10);
    // Exactly 20 hours is already enough; the limit does not need to be exceeded.
    now += 20 * kHour;
    EXPECT_EQ(send(second), 0);

    const JsonValue gift = call("giftlist", {{"wid", second}})["gifts"].items().at(1);
    EXPECT_EQ(gift["SenderWid"].toInt(), wid);
    EXPECT_EQ(codeOf("acceptgift", {{"wid", second}, {"s", gift["Seq"]}}), 0);
    EXPECT_NE(codeOf("acceptgift", {{"wid", second}, {"s", gift["Seq"]}}), 0);
    // Seq 0 accepts whatever is still waiting, whereas repeating a used Seq fails. The total of
    // three units also shows that gifts may lift energy above kMaxEnergy.
    EXPECT_EQ(codeOf("acceptgift", {{"wid", second}, {"s", 0}}), 0);
    EXPECT_EQ(services->accounts().player(second).energy, kMaxEnergy + 3);
}

TEST_F(SandboxAccount, AGiftToAnIdleFriendIsRewardedOnce) {
    const JsonValue::Members pair = {{"s", wid}, {"r", friendWho(&Account::isIdle).wid}};
    change([](Account& account) { account.idleGifts = 4; });
    const int coins = me().coins;
    // Joining is refused until a gift has been sent to this friend, and again after the reward is
    // taken. The gift raises the preset count from 4 to 5, and the 1100 coins cover everything
    // gained since the balance was read above.
    EXPECT_NE(codeOf("maintenanceeventjoin", pair), 0);
    call("sendgift", pair);
    const JsonValue answer = call("maintenanceeventjoin", pair);
    EXPECT_EQ(answer["SendCount"].toInt(), 5);
    EXPECT_EQ(answer["GameMoney"].toInt(), coins + 1100);
    EXPECT_NE(codeOf("maintenanceeventjoin", pair), 0);
}

TEST_F(SandboxAccount, ThirtyInvitationsEarnTheThreeRewards) {
    const Account before = me();
    // Plain auto copies the list, so it outlives the temporary JsonValue it came from.
    const auto contacts =
        JsonValue::parse(post("/messenger/friends", {{"account", "1"}}).body)["friends_info"].items();
    // ASSERT stops at the first failed invitation, because the totals below only make sense after
    // all 30.
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(codeOf("invite", {{"kid", contacts.at(i)["user_id"].toText()}}), 0);
    // A repeated invitation is refused and must not count: the list stays at 30 and energy rises
    // by 30, one per accepted invitation.
    EXPECT_NE(codeOf("invite", {{"kid", contacts[0]["user_id"].toText()}}), 0);
    EXPECT_EQ(call("invitelist")["inviteusers"].items().size(), 30U);
    EXPECT_EQ(me().energy, before.energy + 30);
    EXPECT_EQ(me().coins, before.coins + 3000);
    EXPECT_EQ(me().gems, before.gems + 10);
    EXPECT_EQ(me().skins.at(0).id, 1013);
}

}  // namespace
}  // namespace brakkon::test
