/*
 * Drives the start-up chain against the sandbox and judges it by the operations sent and the
 * result reported at the end. The chain asks for the service address and the member, registers or
 * updates the member where needed, fetches the profile, corrects picture and nickname, and goes on
 * to friends and channels. The tests mostly change the account or plan a fault first. Reading the
 * sent operations also empties the record, so one run is not mixed with the next.
 */
#include "WebFixture.h"
#include "messenger/KakaoInterface.h"

namespace brakkon::test {
namespace {

// A comparison with this also demands that isNewUser is not set, so a first registration does not
// pass as a plain success.
constexpr SignInResult kSuccess{};
constexpr SignInResult kFailure{.isError = true};

class SignIn : public WebFixture {
protected:
    // Drops what the fixture has sent so far, so that the lists below start with the chain.
    SignIn() { takeSent(); }

    void changeAccount(const std::function<void(sandbox::Account&)>& edit) {
        // Registering number 1 again gives the account that exists already, so several edits in
        // one test add up.
        server().accounts().change(server().registerPlayer(1), edit);
    }

    // Makes nickname and picture differ from the messenger's, which is what causes updateusernick
    // and updateuserimg.
    static void outdate(sandbox::Account& account) {
        account.nickname += "!";
        account.picture = "o";
    }
};

TEST_F(SignIn, AStrangerBecomesAMemberWithTheMessengersDeviceFacts) {
    struct SlowMessenger : KakaoInterface {
        // Answers with another event than the one awaited, so the chain stays after getmember
        // until the test emits the device facts itself.
        void getSystemInfomation() override { status.emit({KakaoEvent::NOTICE, "ok"}); }
    };
    setKi(make<SlowMessenger>());
    std::vector<SignInResult> results;
    const auto chain = make<WebDataInitor>();
    chain->COMPLETE_INIT.connect(this, [&](SignInResult result) { results.push_back(result); });
    chain->start();
    EXPECT_THAT(takeSent(), ElementsAre("geturl", "getmember"));

    const StatusEvent facts{KakaoEvent::GET_PHONE_INFORMATION,
                            R"({"manufacturer": "M", "model": "D", "network_operator_name": "C"})"};
    ki().status.emit(facts);
    settle();
    EXPECT_EQ(server().journal().requests("addmember").at(0).dump(),
              R"({"kid":"88123456789012345","t":"i","m":"M","d":"D","o":"android","c":"C","r":384000})");
    // Emitted a second time: a single addmember in the list below shows that the repeat registers
    // nobody again.
    ki().status.emit(facts);
    EXPECT_THAT(takeSent(), ElementsAre("addmember", "getgameuser"));
    EXPECT_THAT(results, ElementsAre(SignInResult{.isNewUser = true}));

    // The first set-up goes on from the profile, but not for ever, and it says when it has given up.
    server().registerPlayer(1);
    for (int run = 0; run < 11; ++run) {
        chain->request_GETGAMEUSER();
        settle();
    }
    // One result from the registration and eleven from the loop. Index 10 is the tenth run, the
    // last to succeed, and the eleventh reports the failure.
    ASSERT_EQ(results.size(), 12u);
    EXPECT_EQ(results[10], kSuccess);
    EXPECT_EQ(results.back(), kFailure);
}

TEST_F(SignIn, AReturningMemberIsBroughtUpToDateStepByStep) {
    const int partner = server().registerPlayer(2);
    changeAccount([](sandbox::Account& account) {
        outdate(account);
        account.isLeaving = true;
        account.needsDeviceUpdate = true;
        account.friends.clear();
    });
    HardwareInfo::cpuState = HardwareInfo::CPU_X86;
    EXPECT_EQ(runChain(), kSuccess);
    EXPECT_EQ(server().journal().requests("updatemember").at(0)["t"].toText(), "u");
    EXPECT_THAT(takeSent(),
                ElementsAre("geturl", "getmember", "updatemember", "getgameuser", "updateuserimg",
                            "updateusernick", "friendlist", "getfriendsmember", "addfriend", "channelinfo"));
    EXPECT_TRUE(webInfo().isLeaveUser);

    changeAccount([](sandbox::Account& account) { account.isLeaving = false; });
    // The second run needs no corrections, which shows that the service kept those of the first.
    EXPECT_EQ(runChain(), kSuccess);
    EXPECT_THAT(takeSent(), ElementsAre("geturl", "getmember", "getgameuser", "friendlist", "channelinfo"));
    EXPECT_FALSE(webInfo().isLeaveUser);
    EXPECT_TRUE(webInfo().getFriendData(partner));
}

TEST_F(SignIn, ARefusedUpdateIsTriedOnceAndFriendsWhoAreNoMembersAreLeftOut) {
    changeAccount(outdate);
    faults().refuse("updateuserimg", -11, sandbox::Faults::kAlways);
    faults().refuse("updateusernick", -11, sandbox::Faults::kAlways);
    EXPECT_EQ(runChain(), kSuccess);
    // With no friend registered as a member the request still goes out, with an empty list.
    EXPECT_EQ(server().journal().requests("addfriend").at(0)["fwid"].dump(), R"("")");
    EXPECT_THAT(takeSent(),
                ElementsAre("geturl", "getmember", "getgameuser", "updateuserimg", "updateusernick",
                            "friendlist", "getfriendsmember", "addfriend", "channelinfo"));
}

TEST_F(SignIn, WithoutAChatAccountItEndsAtTheProfile) {
    changeAccount(outdate);
    webInfo().kaTalkUserData =
        JsonValue::object({{"user_id", webInfo().kaTalkUserData["user_id"]}, {"hashed_talk_user_id", ""}});
    // Nickname and picture are outdated, yet no update is sent.
    EXPECT_EQ(runChain(), kSuccess);
    EXPECT_THAT(takeSent(), ElementsAre("geturl", "getmember", "getgameuser"));
}

TEST_F(SignIn, EveryDeadEndIsReportedAsAFailure) {
    const std::pair<const char*, const char*> cases[] = {
        {"getmember", R"({"ErrorCode": "-11"})"},
        {"getmember", R"({"ErrorCode": "-10", "Wid": "5", "Update": "0"})"},
        {"getmember", R"({"ErrorCode": "0", "Wid": "0"})"},
        {"getmember", "<html>"},
        {"updatemember", R"({"ErrorCode": "-11"})"},
        {"getgameuser", R"({"Wid": "-999"})"},
        {"getgameuser", "<html>"},
        {"friendlist", R"({"ErrorCode": "-11"})"},
        {"addfriend", R"({"ErrorCode": "-11"})"},
    };
    for (const auto& [operation, body] : cases) {
        // Repeated for each case, because a run that gets through updatemember clears the need,
        // and that step has to be reached.
        changeAccount([](sandbox::Account& account) { account.needsDeviceUpdate = true; });
        faults().answer(operation, body);
        EXPECT_EQ(runChain(), kFailure) << operation << ' ' << body;
        // The failing operation must be the last one sent, so the chain goes no further after it.
        EXPECT_EQ(takeSent().back(), operation);
    }
}

}  // namespace
}  // namespace brakkon::test
