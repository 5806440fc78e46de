/*
 * Checks, against the sandbox service, how the web client queues requests, calls handlers,
 * encrypts text and uses the address table that geturl brings. A test arranges faults first, makes
 * requests through web(), lets the client run, and then compares what the sandbox's journal and
 * the handlers recorded. Since takeSent() settles the client and empties the journal, each check
 * sees just the requests received since the one before. `codes` and `calls` keep growing until a
 * test takes their contents out.
 */
#include "WebFixture.h"
#include "platform/Loop.h"

namespace brakkon::test {
namespace {

// The member functions serve as handlers that log their own call. Each word ends in a space, so
// the order of a whole round can be compared as one string.
class Transport : public SignedIn {
public:
    void first() { calls += "first "; }
    void second() {
        calls += "second ";
        // Changes the list of NOTICE handlers in the middle of a round. None of it may show before
        // the next answer: the running round still goes by the old list, and "late" comes one
        // round later.
        web().removeHandler(Web::NOTICE, this, &Transport::second);
        web().addHandler(Web::NOTICE, this, &Transport::third);
        web().addHandlerOnce(Web::NOTICE, this, [this] { calls += "late "; });
    }
    void third() { calls += "third "; }

    std::string calls;
};

TEST_F(Transport, SendsOneRequestAtATimeAndEachIdOnceWithItsNewestForm) {
    watch(Web::SETGIFTDENY);
    faults().delay("notice", 1000);
    // Requested from inside a handler, so it queues up behind the setgiftDeny that is already
    // waiting.
    web().addHandlerOnce(Web::NOTICE, this, [] { web().req_TANKLIST(); });
    web().req_NOTICE();
    // These three come while the first notice is still out. The repeated notice causes no second
    // transfer, and `true` replaces the waiting `false`, so one setgiftDeny goes out and the
    // account ends up denying gifts.
    web().req_SETGIFTDENY(false);
    web().req_NOTICE();
    web().req_SETGIFTDENY(true);
    EXPECT_THAT(takeSent(), ElementsAre("notice"));

    advance(1s);
    EXPECT_THAT(takeSent(), ElementsAre("setgiftDeny", "tanklist"));
    EXPECT_THAT(codes, ElementsAre("0"));
    EXPECT_TRUE(server().accounts().player(profile().Wid).deniesGifts);
}

TEST_F(Transport, CallsTheHandlersThatStoodInTheListWhenTheAnswerCame) {
    auto gone = std::make_unique<Owner>();
    web().addHandler(Web::NOTICE, this, &Transport::third);
    web().addHandler(Web::NOTICE, this, &Transport::first);
    web().addHandler(Web::NOTICE, this, &Transport::second);
    // Adding `third` again does not make it run twice: it is called once for each answer, at its
    // later place, behind `second`.
    web().addHandler(Web::NOTICE, this, &Transport::third);
    // Destroys the owner of the handler that is next in line, so "gone " must not appear even in
    // the round that has already begun.
    web().addHandlerOnce(Web::NOTICE, this, [&] { gone.reset(); });
    web().addHandler(Web::NOTICE, gone.get(), [this] { calls += "gone "; });

    for (const char* expected : {"first second third ", "first third late ", "first third "}) {
        web().req_NOTICE();
        settle();
        EXPECT_EQ(std::exchange(calls, {}), expected);
    }
    EXPECT_TRUE(web().hasHandler(Web::NOTICE, this, &Transport::first));
    EXPECT_FALSE(web().hasHandler(Web::NOTICE, this, &Transport::second));
}

TEST_F(Transport, SendsAgainAtMostThreeTimesWhenTheServiceCannotDecrypt) {
    watch(Web::TANKLIST);
    // The first transfer is not counted as a repeat: four refusals use up one transfer and three
    // repeats, and only then does the handler see -202. The last case follows an exhausted one,
    // which shows that the count starts afresh with each request.
    const struct {
        int refusals;
        std::size_t transfers;
        const char* code;
    } cases[] = {{1, 2, "0"}, {4, 4, "-202"}, {3, 4, "0"}};
    for (const auto& [refusals, transfers, code] : cases) {
        faults().answer("tanklist", R"({"ErrorCode": -202})", refusals);
        web().req_TANKLIST();
        EXPECT_EQ(takeSent().size(), transfers);
        EXPECT_THAT(std::exchange(codes, {}), ElementsAre(code));
    }
}

TEST_F(Transport, AnAnswerThatIsNotJsonIsNoAnswerAndTheQueueGoesOn) {
    watch(Web::TANKLIST);
    faults().garble("tanklist");
    web().req_TANKLIST();
    web().req_NOTICE();
    EXPECT_THAT(takeSent(), ElementsAre("tanklist", "notice"));
    // The handler still runs once, with an answer that holds no error code.
    EXPECT_THAT(codes, ElementsAre(""));
}

TEST_F(Transport, AFailedRequestWaitsForOkHoweverOftenItFails) {
    watch(Web::TANKLIST);
    faults().cutOff("tanklist", 5);
    web().req_TANKLIST();
    web().req_NOTICE();
    // Each of the five failures keeps the notice waiting behind the tank list and tells the
    // handler nothing. The sixth transfer succeeds, so a single "0" is noted and the notice
    // follows.
    for (int failure = 0; failure < 5; ++failure) {
        EXPECT_THAT(takeSent(), ElementsAre("tanklist"));
        step();
        tapText("확인");
    }
    EXPECT_THAT(takeSent(), ElementsAre("tanklist", "notice"));
    EXPECT_THAT(codes, ElementsAre("0"));
}

TEST_F(Transport, ANewRequestRestartsTheQueueAndTheLateOkSendsNothing) {
    faults().cutOff("tanklist");
    faults().delay("tanklist", 5000);
    web().req_TANKLIST();
    settle();
    // Sends the failed tank list again without waiting for OK. That transfer is still out when OK
    // is tapped, so the tap must not add a third one.
    web().req_NOTICE();
    tapText("확인");
    advance(5s);
    EXPECT_THAT(takeSent(), ElementsAre("tanklist", "tanklist", "notice"));
}

TEST_F(Transport, TheLengthInBytesChoosesTheKey) {
    std::string hangul;
    // 34 syllables of three bytes each in UTF-8 make 102 bytes, which is over the limit of 100
    // although there are far fewer characters. The last case, at 502 bytes, gives twice the length
    // of 684.
    for (int i = 0; i < 34; ++i) hangul += "가";
    const std::pair<std::string, std::size_t> cases[] = {{std::string(100, 'a'), 172},
                                                         {std::string(101, 'a'), 684},
                                                         {hangul, 684},
                                                         {std::string(502, 'a'), 1368}};
    for (const auto& [text, length] : cases) EXPECT_EQ(Web::getEncSz(text).size(), length);
    // Encrypting the same text twice must give different results.
    EXPECT_NE(Web::getEncSz("a"), Web::getEncSz("a"));
}

TEST(TransportWithoutKeys, SendsNoPlainTextAndFailsTheRequestAsALostTransferDoes) {
    SandboxFixture services;
    PlatformConfig config = services.config();
    // A key too short to encrypt anything. It has to be in the configuration before the game is
    // built, which is why this test does without the usual fixture.
    config.settings.shortTextKey = {.modulus = "AQID", .exponent = "AQAB"};
    PageHarness game(config);
    services.attach();
    EXPECT_EQ(Web::getEncSz("secret"), "");

    web().req_GETURL();
    game.settle();
    // Drops what was sent while fetching the addresses, so that any entry found at the end would
    // come from the tank list.
    services.server().journal().clear();
    web().req_TANKLIST();
    // However often the player asks for it again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        game.step();
        EXPECT_TRUE(game.findText(WebFixture::kNetworkError)) << attempt;
        game.tapText("확인");
    }
    EXPECT_TRUE(services.server().journal().requests().empty());
    EXPECT_FALSE(platform().loop().exitCode());
}

using UrlTable = WebFixture;

TEST_F(UrlTable, NothingIsSentBeforeItAndAFirstOneWithoutAddressesIsRetried) {
    takeSent();
    watch(Web::GETURL);
    // Requested before there is any address. It must stay out of the journal while geturl fails,
    // first by a refusal and then by an unreadable answer.
    web().req_NOTICE();
    faults().refuse("geturl", -999);
    faults().garble("geturl");
    web().req_GETURL();
    for (int failure = 0; failure < 2; ++failure) {
        EXPECT_THAT(takeSent(), ElementsAre("geturl"));
        EXPECT_THAT(codes, IsEmpty());
        step();
        ASSERT_TRUE(findText(kNetworkError));
        tapSprite("btn_close");
    }
    EXPECT_THAT(codes, ElementsAre("0"));
    EXPECT_EQ(webInfo().coercionVer, "1.0.0");
    EXPECT_THAT(web().req_RACEEVENTINFO(), testing::EndsWith("{0}"));
}

TEST_F(UrlTable, ALaterOneWithoutAddressesChangesNothing) {
    signIn();
    watch(Web::GETURL);
    faults().answer("geturl", R"({"ErrorCode": "-999", "coercionVer": "9", "notice": "file:///etc/passwd"})");
    web().req_GETURL();
    EXPECT_EQ(lastFields()["ver"].toText(), HardwareInfo::VERSION) << "never encrypted";
    web().req_TANKLIST();
    EXPECT_THAT(takeSent(), ElementsAre("geturl", "tanklist"));
    // Unlike a first table that fails, a later one hands its error code to the handler and is not
    // retried.
    EXPECT_THAT(codes, ElementsAre("-999"));
    EXPECT_EQ(webInfo().coercionVer, "1.0.0");
    EXPECT_EQ(webInfo().vecWebTankData.size(), 1u);
}

TEST_F(UrlTable, ANewOneLeavesWaitingRequestsAndHandlersAsTheyWere) {
    signIn();
    web().addHandler(Web::GOODSLIST, this,
                     [this] { codes.push_back(webInfo().vecWebGoodData.empty() ? "early" : "stored"); });
    watch(Web::TANKLIST);
    // Replaces the whole table: notice moves to another address, while the tank list and the race
    // event are left out.
    const auto table = JsonValue::object({{"notice", server().address("/Json/checkinternet.ashx")},
                                          {"goodslist", server().address("/Json/goodslist.ashx")},
                                          {"eventrechargeterm", "2014-3-1/2014-3-31"},
                                          {"useparamenc", "2"}});
    faults().answer("geturl", table.dump());
    web().req_GETURL();
    web().req_NOTICE();
    // This notice was already waiting when the new table arrived, so it still goes to the old
    // address. The next one goes to checkinternet.
    EXPECT_THAT(takeSent(), ElementsAre("geturl", "notice"));
    EXPECT_EQ(webInfo().useparamenc, 2);
    EXPECT_EQ(web().req_EVENTRECHARGETRRM(), "2014-3-1/2014-3-31");
    EXPECT_EQ(web().req_RACEEVENTINFO(), "");

    // The tank list has lost its address: it gets no answer, and holds nothing up.
    web().req_TANKLIST();
    web().req_NOTICE();
    web().req_GOODSLIST();
    EXPECT_THAT(takeSent(), ElementsAre("checkinternet", "goodslist"));
    EXPECT_THAT(codes, ElementsAre("", "stored"));
}

}  // namespace
}  // namespace brakkon::test
