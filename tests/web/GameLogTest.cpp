/*
 * Fires lobby and play events through WebLog and compares the form that went out with the expected
 * one. A filled-in profile supplies the values that the events add by themselves, and a helper
 * reads the last request, so it has to run right after its event. A second scenario cuts the
 * connection and looks at what still gets through.
 */
#include <cstdlib>

#include "WebFixture.h"

namespace brakkon::test {
namespace {

using GameLog = SignedIn;

TEST_F(GameLog, EachEventCarriesItsCodesItsFieldsAndThePlayer) {
    // POSIX zone strings count westwards, so KST-9 lies nine hours ahead of UTC. The 12 o'clock
    // expected for LOGIN depends on it, and tzset makes the C library take up the new value.
    setenv("TZ", "KST-9", 1);
    tzset();
    profile().read(
        JsonValue::parse(R"({"Wid": 7, "KakaoId": "-88123456789012347", "GameMoney": 900, "HasEnergy": 4,
        "Cash": 30, "TankId": 11, "GameItem1": 1, "GameItem2": 2, "GameItem3": 3, "GameItem4": 4})"));
    const auto expectReport = [&](int id, int detail, const std::string& fields) {
        const JsonValue form = lastFields();
        // Compared as dumped text, so quotes count: the user id must stay a string and I_PCSeq a
        // number. I_LogDes is one string, and an event without fields gives {}.
        const JsonValue body = JsonValue::object({{"I_LogId", id},
                                                  {"I_LogDetailId", detail},
                                                  {"I_ChannelUserId", "-88123456789012347"},
                                                  {"I_PCSeq", 7},
                                                  {"I_LogDes", "{" + fields + "}"},
                                                  {"I_ConnectIP", 0}});
        EXPECT_EQ(form["body"].toText(), body.dump());
        EXPECT_EQ(form["destination"].toText() + ' ' + form["type"].toText(),
                  "zentovia.vandrel.gameLog queue");
    };
    const std::string balances = R"(,"Coin":900,"Energy":4,"Gem":30)";
    WebLog& log = web().Log();

    log.LOGIN();
    expectReport(1, 1, R"("LoginDateTime":"2014_3_10_12_0_0")" + balances);
    log.PRESENT_DENY();
    expectReport(1, 4, "");
    log.REUSE_FRD_TANK(5, 41, 8, 600);
    expectReport(2, 3, R"("FriendID":5,"FriendTankID":41,"FRIEND_TANK_LV":8,"RemainTime":600)");
    log.START_PLAY();
    expectReport(
        5, 1,
        R"("TankID":11)" + balances + R"(,"Slot1ItemID":1,"Slot2ItemID":2,"Slot3ItemID":3,"Slot4ItemID":4)");
    log.END_PLAY(2, 150, "");
    expectReport(5, 3, R"("TankID":11,"WinFlag":2,"MakeCoin":150,"UseItemID":"")");
    log.PRSENT_RECEIVE_ALL("2");
    expectReport(9, 1, R"("ReceiveType":"2")" + balances);
}

TEST_F(GameLog, ALostReportIsNeitherRetriedNorShownAndHoldsNothingUp) {
    faults().cutOff("/gamelog");
    web().Log().LOGIN();
    web().req_NOTICE();
    step();
    // A single /gamelog shows that the cut request was not sent again, and the notice shows that
    // the queue moved on.
    EXPECT_THAT(takeSent(), testing::UnorderedElementsAre("/gamelog", "notice"));
    EXPECT_THAT(texts(), IsEmpty());
}

}  // namespace
}  // namespace brakkon::test
