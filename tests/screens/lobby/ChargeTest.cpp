#include <filesystem>

#include <fmt/core.h>

#include "ShopFixture.h"
#include "data/MessageList.h"
#include "data/MyInfo.h"
#include "data/ResultInfo.h"
#include "engine/URLs.h"
#include "engine/download/Storage.h"
#include "platform/Files.h"
#include "platform/Stage.h"
#include "platform/views/WebView.h"
#include "screens/lobby/charge/GemPayment.h"
#include "screens/lobby/charge/Receipt.h"
#include "screens/lobby/event/EventPage_Monthly.h"
#include "screens/lobby/event/WebViewPage.h"
#include "screens/match/result/GameResultScene.h"
#include "web/Web.h"

namespace brakkon::test {
namespace {

constexpr const char* kBought55 = "보석 55개을\n성공적으로 구매 하였습니다.";

std::string messageOf(int code) {
    return MessageList::getInstance().getMessage(code);
}

// Something outside the game puts a file where the storage folder was, so that nothing can be read from it or
// written to it, and later puts the folder back.
std::filesystem::path aside() {
    return URLs::SDCARD() + ".aside";
}
void takeStorageAway() {
    std::filesystem::rename(URLs::SDCARD(), aside());
    files::replace(URLs::SDCARD(), asBytes("a file"));
}
void bringStorageBack() {
    std::filesystem::remove(URLs::SDCARD());
    std::filesystem::rename(aside(), URLs::SDCARD());
}

// The files in the storage's receipts folder, whatever their names.
std::vector<files::Path> receiptFiles() {
    std::vector<files::Path> found;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(storage::pathOf(URLs::RECEIPT_FOLDER), error))
        found.push_back(entry.path());
    return found;
}

// Rewrites a player's one waiting receipt as a file of earlier versions: under the player's number, and
// without the product's code as well when asked.
void makeItAnOldFile(int wid, bool hasProductCode) {
    const std::vector<files::Path> kept = receiptFiles();
    ASSERT_EQ(kept.size(), 1u);
    JsonValue::Members members;
    for (const auto& [key, value] : JsonValue::parse(asText(files::read(kept[0]).value())).members()) {
        if (hasProductCode || key != "productCode") members.emplace_back(key, value);
    }
    std::filesystem::remove(kept[0]);
    const files::Path old = storage::pathOf(fmt::format("{}/{}.json", URLs::RECEIPT_FOLDER, wid));
    ASSERT_TRUE(files::replace(old, asBytes(JsonValue::object(members).dump())));
}

// Cuts a file in half, as a write cut short would, and gives back what it held.
Bytes spoil(const files::Path& file) {
    const Bytes content = files::read(file).value();
    files::replace(file, ByteView(content).first(content.size() / 2));
    return content;
}

struct Charge : ShopFixture {
    void open(ChargeTab tab) {
        navigator().openChargePage(tab);
        waitForPage();
    }

    void payFor(const std::string& price) {
        game->tapText(price);
        game->tapText("구매");
    }

    // Pays on an open gem page, and the service's answer never comes: the receipt waits.
    void payAndLeaveUnanswered(const std::string& price) {
        server().faults().refuse("recharge", -202, 4);
        payFor(price);
        expectBox("요청을 처리하지 못했습니다.(-202)");
    }

    // Closes the box that tells of a payment, whichever it is.
    void closeABox() {
        ASSERT_TRUE(game->runUntil([&] { return game->findText("확인").has_value(); }));
        game->tapText("확인");
        game->step();
    }

    void expectNothingLeftToClaim() {
        EXPECT_TRUE(receiptFiles().empty());
        open(ChargeTab::Cash);
        game->advance(2s);
        EXPECT_TRUE(sent("recharge").empty()) << "nothing is left to claim";
    }

    // Pays on an open gem page with a receipt waiting in storage: storage is away at the tap, so the waiting
    // one cannot be read and a new order starts, and back before the payment. The service's answer to the new
    // receipt is unreadable, so both wait.
    void payBesideAWaitingReceipt(const std::string& price) {
        takeStorageAway();
        server().faults().delay("/messenger/purchase", 3000);
        server().faults().garble("recharge");
        payFor(price);
        ASSERT_TRUE(game->runUntil([&] { return !sent("/messenger/purchase").empty(); }));
        bringStorageBack();
        expectBox(messageOf(-999));
    }

    // Pays on an open gem page while the storage folder is away, so that the receipt cannot be written, and
    // the service's answer to it is unreadable.
    void payWhileStorageIsAway(const std::string& price) {
        takeStorageAway();
        server().faults().garble("recharge");
        payFor(price);
        expectBox(messageOf(-999));
        bringStorageBack();
    }
};

TEST(PaymentAmount, IsThePriceWithTaxInDoublePrecisionWrittenShortest) {
    const std::pair<int, const char*> cases[] = {
        {50000, "55000.00000000001"},
        {10000, "11000"},
        {5000, "5500"},
        // The two texts that the monthly offer reports, for the prices of its two products.
        {5500, "6050.000000000001"},
        {55000, "60500.00000000001"},
        {1234, "1357.4"},
        {3000, "3300.0000000000005"},
        {100, "110.00000000000001"},
        {1, "1.1"},
        {0, "0"},
        {2147483647, "2362232011.7000003"},
    };
    for (const auto& [price, amount] : cases) EXPECT_EQ(paymentAmount(price), amount) << price;
}

TEST_F(Charge, GemsAreCreditedForTheStoresReceiptAndShownAfterTheRefresh) {
    open(ChargeTab::Cash);
    game->saveScreen("charge-gems");
    server().faults().delay("getgameuser", 1000);
    payFor("5000");
    expectBox(kBought55);
    EXPECT_EQ(account().gems, 355);
    EXPECT_TRUE(game->findText("300"));
    game->advance(1s);
    expectBalances();
    EXPECT_EQ(sent("/messenger/payment").at(0)["amount"].toText(), "5500");
    EXPECT_EQ(logged(7, 1).at(0)["Gem"].toInt(), 355);
}

TEST_F(Charge, AFailedPaymentSaysWhyAndLeavesThePageUsable) {
    open(ChargeTab::Cash);
    server().faults().refuse("checkrecharge", -999);
    game->tapText("5000");
    expectBox(messageOf(-999));

    game->advance(2s);
    game->tapText("5000");
    game->tapText("취소");
    expectBox("결제가 취소되었습니다.(-1005)");

    game->advance(2s);
    server().faults().answer("/messenger/purchase",
                             R"({"status":0,"record":"not a record","signature":"x"})");
    payFor("5000");
    expectBox("Error : 비정상적인 충전완료 호출");
    EXPECT_TRUE(sent("recharge").empty());

    game->advance(2s);
    server().faults().refuse("recharge", -1);
    payFor("5000");
    expectBox("요청을 처리하지 못했습니다.(-1)");
    EXPECT_TRUE(sent("/messenger/payment").empty());
    EXPECT_EQ(account().gems, 300);
}

TEST_F(Charge, AnAnswerWithoutAVerdictKeepsTheReceiptForTheNextStartAndIsToldOnce) {
    // What a gateway, a cut line or a stranger may give in place of the service's answer.
    const char* const bodies[] = {
        "<html><body><h1>502 Bad Gateway</h1></body></html>",
        "",
        R"({"ErrorCode": 0, "Sid": 3, "Err)",
        R"({"ErrorCode": [0], "ErrorMsg": {}})",
        R"({"ErrorCode": "OK"})",
        R"([{"ErrorCode": 0}])",
    };
    int gems = account().gems;
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        open(ChargeTab::Cash);
        server().faults().answer("recharge", body);
        payFor("5000");
        ASSERT_TRUE(game->runUntil([&] { return game->findText(messageOf(-999)).has_value(); }));
        game->step(2);
        EXPECT_TRUE(game->findSprite("btn_gray_s", "OFF")) << "the prices come back when the box is closed";
        expectBox(messageOf(-999));
        game->advance(12s);
        EXPECT_EQ(sent("recharge").size(), 1u);
        EXPECT_FALSE(game->findText("확인")) << "a second box";
        EXPECT_TRUE(game->findSprite("btn_gray_s", "DEFAULT"));
        EXPECT_FALSE(game->findSprite("btn_gray_s", "OFF"));
        EXPECT_FALSE(Receipt::keptFor(webInfo().profile().Wid).empty());
        EXPECT_EQ(account().gems, gems);

        open(ChargeTab::Cash);
        expectBox(kBought55);
        EXPECT_EQ(account().gems, gems += 55);
        EXPECT_TRUE(Receipt::keptFor(webInfo().profile().Wid).empty());
        game->advance(2s);
    }
}

TEST_F(Charge, AReceiptWhoseTransferFailedWaitsForThePlayerAndNoPaymentStartsMeanwhile) {
    open(ChargeTab::Cash);
    server().faults().failAtGateway("recharge", 502);
    server().faults().cutOff("recharge");
    payFor("5000");
    ASSERT_TRUE(game->runUntil([&] { return game->findText("확인").has_value(); }));
    game->advance(12s);
    EXPECT_EQ(sent("recharge").size(), 1u);
    game->tapText("1000");
    game->tapText("확인");
    // The network error's close button sends it again too.
    ASSERT_TRUE(game->runUntil([&] { return sent("recharge").size() == 2u && game->findText("확인"); }));
    game->tapSprite("btn_close");
    expectBox(kBought55);
    EXPECT_EQ(sent("checkrecharge").size(), 1u);
    EXPECT_EQ(sent("recharge").size(), 3u);
    EXPECT_EQ(account().gems, 355);
}

TEST_F(Charge, AReceiptSentAgainFromTheMainPageIsNotSentOverAndOver) {
    open(ChargeTab::Cash);
    server().faults().refuse("recharge", -202, 4);
    payFor("5000");
    expectBox("요청을 처리하지 못했습니다.(-202)");
    server().faults().garble("recharge");
    startInLobby();
    game->advance(12s);
    EXPECT_EQ(sent("recharge").size(), 5u);
    EXPECT_FALSE(game->findText(messageOf(-999))) << "nobody was waiting";
    EXPECT_FALSE(Receipt::keptFor(webInfo().profile().Wid).empty());

    // Nor when the main page is shown again in the same run, as after a match.
    navigator().openTankPage();
    waitForPage();
    navigator().openMainPage();
    waitForPage();
    game->advance(2s);
    EXPECT_TRUE(sent("recharge").empty());
    EXPECT_EQ(account().gems, 300);

    startInLobby();
    expectBox(kBought55);
    EXPECT_EQ(account().gems, 355);
}

TEST_F(Charge, OnlyAReceiptThatTheServiceCouldNotReadIsKeptForTheNextTime) {
    // "-202" is what the transport delivers after its three re-sends. The others are the service's verdict,
    // and a receipt kept after one would be refused at every start.
    const struct {
        int code;
        std::size_t transfers;
        bool isKept;
    } cases[] = {{-202, 4, true}, {-999, 1, false}, {-11, 1, false}, {-1003, 1, false}};
    int gems = account().gems;
    for (const auto& [code, transfers, isKept] : cases) {
        SCOPED_TRACE(code);
        open(ChargeTab::Cash);
        server().faults().refuse("recharge", code, static_cast<int>(transfers));
        payFor("5000");
        const std::string reason = "요청을 처리하지 못했습니다.(" + std::to_string(code) + ")";
        ASSERT_TRUE(game->runUntil([&] { return game->findText(reason).has_value(); }));
        if (isKept) game->saveScreen("charge-receipt-kept");
        expectBox(reason);
        EXPECT_EQ(sent("recharge").size(), transfers);
        EXPECT_EQ(account().gems, gems);
        EXPECT_EQ(Receipt::keptFor(webInfo().profile().Wid).empty(), !isKept);

        // Kept, it is sent when the page opens; judged, it holds up no later payment.
        open(ChargeTab::Cash);
        if (!isKept) payFor("5000");
        expectBox(kBought55);
        EXPECT_EQ(account().gems, gems += 55);
        game->advance(2s);
    }
}

TEST_F(Charge, AReceiptOutlivesItsPage) {
    open(ChargeTab::Cash);
    server().faults().delay("/messenger/purchase", 3000);
    payFor("5000");
    open(ChargeTab::Coin);
    expectBox(kBought55);
    EXPECT_EQ(account().gems, 355);
    expectBalances();
}

TEST_F(Charge, TheGemPricesAreOffWhileAPaymentIsOpenOnAnyGemPage) {
    open(ChargeTab::Cash);
    server().faults().delay("/messenger/purchase", 3000);
    payFor("5000");
    game->step(2);
    game->saveScreen("charge-gems-waiting");
    EXPECT_TRUE(game->findSprite("btn_gray_s", "OFF"));
    EXPECT_FALSE(game->findSprite("btn_gray_s", "DEFAULT"));

    open(ChargeTab::Cash);
    EXPECT_TRUE(game->findSprite("btn_gray_s", "OFF")) << "on a page opened meanwhile";
    expectBox(kBought55);
    game->step(2);
    EXPECT_FALSE(game->findSprite("btn_gray_s", "OFF"));
    EXPECT_TRUE(game->findSprite("btn_gray_s", "DEFAULT"));
}

TEST_F(Charge, AnUnansweredReceiptWaitsForItsBuyerAndOutlivesTheRun) {
    open(ChargeTab::Cash);
    server().faults().delay("/messenger/purchase", 3000);
    payFor("5000");
    ASSERT_TRUE(game->runUntil([&] { return !sent("/messenger/purchase").empty(); }));
    const int buyer = webInfo().profile().Wid;
    webInfo().webGameUserData->Wid = server().registerPlayer(2);
    game->advance(4s);
    EXPECT_TRUE(webInfo().currentPage->hasWorkingControl()) << "the page is free again";
    EXPECT_TRUE(game->findSprite("btn_gray_s", "DEFAULT"));
    EXPECT_FALSE(Receipt::keptFor(buyer).empty());
    GemPayment::getInstance().resume();
    game->step(2);
    EXPECT_TRUE(sent("recharge").empty()) << "not while another player is signed in";
    EXPECT_EQ(account().gems, 300);

    startInLobby();
    expectBox(kBought55);
    EXPECT_EQ(account().gems, 355);
    expectBalances();
    EXPECT_EQ(sent("/messenger/payment").at(0)["amount"].toText(), "5500");

    startInLobby();
    EXPECT_EQ(sent("recharge").size(), 1u);
}

TEST_F(Charge, AReceiptThatStorageWillNotTakeIsKeptUntilItCanBeWritten) {
    int gems = account().gems;
    // The next tap on any price claims it, or the next start of the page; or the game's end writes it, once
    // storage is back, for the next start.
    enum class Claim { ByATap, ByThePage, AfterARestart };
    for (const Claim claim : {Claim::ByATap, Claim::ByThePage, Claim::AfterARestart}) {
        SCOPED_TRACE(static_cast<int>(claim));
        open(ChargeTab::Cash);
        payWhileStorageIsAway("5000");
        EXPECT_TRUE(receiptFiles().empty());

        game->advance(2s);
        if (claim == Claim::ByATap) game->tapText("1000");
        if (claim == Claim::ByThePage) open(ChargeTab::Cash);
        if (claim == Claim::AfterARestart) startInLobby();
        expectBox(kBought55);
        EXPECT_EQ(account().gems, gems += 55);
        // The journal starts afresh with the page.
        EXPECT_EQ(sent("checkrecharge").size(), claim == Claim::ByThePage ? 0u : 1u)
            << "no new order in its place";
        EXPECT_TRUE(receiptFiles().empty());
        game->advance(2s);
    }
}

// Two players on one device, each with a receipt that storage refused: each waits for its own buyer.
TEST_F(Charge, ReceiptsThatStorageWillNotTakeAreKeptForEachPlayer) {
    const int first = webInfo().profile().Wid;
    const int second = server().registerPlayer(2);
    for (const int buyer : {first, second}) {
        SCOPED_TRACE(buyer);
        webInfo().webGameUserData->Wid = buyer;
        open(ChargeTab::Cash);
        payWhileStorageIsAway("5000");
        game->advance(2s);
    }

    webInfo().webGameUserData->Wid = first;
    open(ChargeTab::Cash);
    expectBox(kBought55);
    game->advance(2s);
    // The second is still there to be sent. The sandbox's store took both payments under the device's one
    // messenger account, so the service refuses the second player's; what matters is that it is judged.
    webInfo().webGameUserData->Wid = second;
    open(ChargeTab::Cash);
    expectBox("요청을 처리하지 못했습니다.(-1003)");
}

// A receipt waits in storage while the player pays again without it: storage is away at the tap, so the
// waiting one cannot be read, and it is away when the new one is paid for, or back by then and holding the
// first. Each is credited once, and crediting one leaves the other, whichever is credited first.
TEST_F(Charge, TwoReceiptsOfOnePlayerAreEachCreditedOnce) {
    int gems = account().gems;
    const struct {
        const char* name;
        bool isBackBeforeThePayment;
        bool isSecondCreditedAtOnce;
    } cases[] = {{"away throughout", false, false},
                 {"back before the payment", true, false},
                 {"back, and the second credited at once", true, true}};
    for (const auto& [name, isBackBeforeThePayment, isSecondCreditedAtOnce] : cases) {
        SCOPED_TRACE(name);
        open(ChargeTab::Cash);
        server().faults().refuse("recharge", -202, 4);
        payFor("5000");
        expectBox("요청을 처리하지 못했습니다.(-202)");
        game->advance(2s);

        int waiting = 2;
        if (isBackBeforeThePayment) {
            takeStorageAway();
            server().faults().delay("/messenger/purchase", 3000);
            if (!isSecondCreditedAtOnce) server().faults().garble("recharge");
            payFor("5000");
            ASSERT_TRUE(game->runUntil([&] { return !sent("/messenger/purchase").empty(); }));
            bringStorageBack();
            if (isSecondCreditedAtOnce) {
                expectBox(kBought55);
                EXPECT_EQ(account().gems, gems += 55);
                waiting = 1;
            } else {
                expectBox(messageOf(-999));
            }
        } else {
            payWhileStorageIsAway("5000");
        }
        EXPECT_EQ(sent("checkrecharge").size(), 2u) << "the second one is a new order";
        EXPECT_EQ(account().gems, gems);
        game->advance(2s);

        for (int receipt = 0; receipt < waiting; ++receipt) {
            open(ChargeTab::Cash);
            expectBox(kBought55);
            EXPECT_EQ(account().gems, gems += 55);
            game->advance(2s);
        }
        EXPECT_TRUE(Receipt::keptFor(webInfo().profile().Wid).empty());
        open(ChargeTab::Cash);
        game->advance(2s);
        EXPECT_TRUE(sent("recharge").empty()) << "nothing is left to claim";
    }
}

// Three receipts wait across two restarts: one in storage, one paid beside it, and one paid while storage was
// away, which the end of that run writes. Each is credited once.
TEST_F(Charge, ThreeReceiptsOfOnePlayerOutliveTwoRestarts) {
    open(ChargeTab::Cash);
    payAndLeaveUnanswered("5000");
    game->advance(2s);
    payBesideAWaitingReceipt("5000");
    EXPECT_EQ(receiptFiles().size(), 2u);

    // The start and the page each send one, which goes unanswered again.
    server().faults().refuse("recharge", -202, 8);
    startInLobby();
    game->advance(12s);
    open(ChargeTab::Cash);
    game->advance(12s);
    payWhileStorageIsAway("5000");
    EXPECT_EQ(sent("checkrecharge").size(), 1u);
    EXPECT_EQ(account().gems, 300);

    startInLobby();
    expectBox(kBought55);
    for (int left = 2; left > 0; --left) {
        open(ChargeTab::Cash);
        expectBox(kBought55);
        game->advance(2s);
    }
    EXPECT_EQ(account().gems, 465);
    expectNothingLeftToClaim();
}

// A receipt that an earlier version kept, under the player's number and with or without the product's code,
// is credited as any other, beside a receipt paid later, and its file goes once it is.
TEST_F(Charge, AReceiptInAFileOfAnEarlierVersionIsCreditedOnceAndRemoved) {
    int gems = account().gems;
    for (const bool hasProductCode : {true, false}) {
        SCOPED_TRACE(hasProductCode);
        open(ChargeTab::Cash);
        payAndLeaveUnanswered("5000");
        makeItAnOldFile(wid, hasProductCode);
        game->advance(2s);
        payBesideAWaitingReceipt("10000");

        startInLobby();
        closeABox();
        open(ChargeTab::Cash);
        closeABox();
        EXPECT_EQ(account().gems, gems += 55 + 120);
        expectNothingLeftToClaim();
    }
}

// A waiting receipt whose file cannot be read is neither replaced nor removed: the next receipt is kept
// beside it, and the first is credited once its file reads again.
TEST_F(Charge, AWaitingReceiptThatCannotBeReadIsKeptBesideTheNext) {
    open(ChargeTab::Cash);
    payAndLeaveUnanswered("5000");
    const files::Path waiting = receiptFiles().at(0);
    const Bytes content = spoil(waiting);
    const Bytes spoilt = files::read(waiting).value();
    game->advance(2s);

    payAndLeaveUnanswered("5000");
    EXPECT_EQ(sent("checkrecharge").size(), 2u) << "nothing seemed to wait";
    EXPECT_EQ(receiptFiles().size(), 2u);
    open(ChargeTab::Cash);
    expectBox(kBought55);
    EXPECT_EQ(account().gems, 355);
    EXPECT_EQ(files::read(waiting), spoilt);

    files::replace(waiting, content);
    startInLobby();
    expectBox(kBought55);
    EXPECT_EQ(account().gems, 410);
    EXPECT_TRUE(receiptFiles().empty());
}

// The player pays eight times, 1,885 gems in all, while storage comes and goes around the receipts, and
// restarts three times: a receipt paid beside a waiting one, one paid while storage was away, and one paid
// while a waiting one could not be read. Every gem arrives, and none twice.
TEST_F(Charge, EveryGemOfEightPaymentsArrivesWhateverStorageDoes) {
    const auto bought = [](int gems) { return boughtMessage(fmt::format("보석 {}개", gems)); };
    // A payment whose gems come at once.
    const auto buy = [&](const std::string& price, int gems) {
        game->advance(2s);
        payFor(price);
        expectBox(bought(gems));
    };
    open(ChargeTab::Cash);
    payAndLeaveUnanswered("5000");
    game->advance(2s);
    payBesideAWaitingReceipt("5000");

    startInLobby();
    expectBox(kBought55);
    open(ChargeTab::Cash);
    expectBox(kBought55);
    buy("50000", 700);
    buy("30000", 390);
    game->advance(2s);
    payWhileStorageIsAway("5000");

    startInLobby();
    expectBox(kBought55);
    open(ChargeTab::Cash);
    payAndLeaveUnanswered("10000");
    const files::Path waiting = receiptFiles().at(0);
    const Bytes content = spoil(waiting);
    buy("10000", 120);
    buy("30000", 390);
    files::replace(waiting, content);

    startInLobby();
    expectBox(bought(120));
    EXPECT_EQ(account().gems, 300 + 1885);
    expectNothingLeftToClaim();
}

// What an older resource set may have left where a receipt belongs.
TEST(Receipts, AreKeptWhateverStandsInTheirWay) {
    const Harness game;
    const files::Path folder = URLs::SDCARD();
    for (const char* left : {"receipts", "receipts/7-3.json/a", "receipts/7-3.json"}) {
        SCOPED_TRACE(left);
        std::filesystem::remove_all(folder);
        files::replace(folder / left, asBytes("left"));
        EXPECT_TRUE((Receipt{.wid = 7, .sid = 3}.keep()));
        const std::vector<Receipt> kept = Receipt::keptFor(7);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].sid, 3);
    }
}

TEST_F(Charge, TapsAreSpacedAndIgnoredDuringAPurchase) {
    open(ChargeTab::Coin);
    game->saveScreen("charge-coins");
    server().faults().delay("buygoods", 3000);
    game->tapText("30");
    game->advance(2100ms);
    game->tapText("50");
    expectBox("코인16000을\n성공적으로 구매 하였습니다.");
    game->tapText("50");
    game->advance(1500ms);
    game->tapText("50");
    game->advance(2s);
    EXPECT_EQ(sent("buygoods").size(), 1u);
    EXPECT_EQ(account().coins, 66000);
    EXPECT_EQ(logged(6, 1).size(), 1u);
    expectBalances();
}

TEST_F(Charge, EnergyIsBoughtWithGemsAndTooFewLeadToTheGemTab) {
    change([](sandbox::Account& account) { account.gems = 11; });
    open(ChargeTab::Energy);
    game->saveScreen("charge-energy");
    game->tapText("10");
    expectBox("탄12을\n성공적으로 구매 하였습니다.");
    EXPECT_TRUE(game->findText("17"));
    game->advance(2s);
    game->tapText("10");
    expectBox(messageOf(-403), "충전하기");
    game->step();
    EXPECT_TRUE(game->findText("보석 구매"));
    EXPECT_TRUE(sent("checkinternet").empty());
}

TEST_F(Charge, OnlyListedProductsAreDrawnAndCloseReturnsToAStoredResult) {
    server().faults().garble("goodslist", 2);
    server().faults().answer("rechargeinfo", R"({"ErrorCode":0,"itemlist":[{"RechargeAmount":1000}]})");
    open(ChargeTab::Cash);
    EXPECT_TRUE(game->findSprite("charge_img1"));
    EXPECT_FALSE(game->findSprite("charge_img2"));
    open(ChargeTab::Coin);
    EXPECT_FALSE(game->findSprite("btn_gray_s"));

    MyInfo::getInstance().resultInfo = std::make_shared<ResultInfo>();
    game->tapSprite("btn_close");
    EXPECT_TRUE(game->runUntil([] { return ZoGlobals::sv->presentSceneAs<GameResultScene>() != nullptr; }));
}

struct Events : ShopFixture {
    Events() {
        server().web().hasMonthlyEvent = true;
        navigator().openTankPage();
        waitForPage();
    }

    void openOffer() {
        webInfo().currentPage->add<EventPage_Monthly>({})->CLOSEPAGE.connect(&listener, [this] { ++closes; });
        game->step(2);
    }

    void tapOffer(const char* card) {
        const Rect bounds = game->findSprite("month_popup_c", card).value();
        game->tap({bounds.center().x, bounds.bottom() + 30});
    }

    // Buys the small pack on the offer, and the service's answer never comes: the receipt waits.
    void leaveTheSmallPackUnanswered() {
        openOffer();
        server().faults().refuse("recharge", -202, 4);
        tapOffer("BONUS1");
        game->tapText("확인");
        game->tapText("구매");
        expectBox("요청을 처리하지 못했습니다.(-202)");
    }

    // Claimed by the tap, or already on its way when the tap comes, as the game's start sends it.
    void claimAKeptReceipt(bool isOnItsWay) {
        openOffer();
        server().faults().refuse("recharge", -202, 4);
        tapOffer("BONUS2");
        game->tapText("구매");
        expectBox("요청을 처리하지 못했습니다.(-202)");
        if (isOnItsWay) {
            server().faults().delay("recharge", 3000);
            GemPayment::getInstance().resume();
            game->step(2);
        }
        tapOffer("BONUS2");
        expectBox("Bonus2 보석 1200개을\n성공적으로 구매 하였습니다.");
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(game->findSprite("btn_event_buy"));
        EXPECT_EQ(sent("checkrecharge").size(), 1u);
        EXPECT_EQ(sent("recharge").size(), 5u);
        EXPECT_EQ(sent("/messenger/payment").at(0)["amount"].toText(), "60500.00000000001");
        EXPECT_EQ(account().gems, 1500);
    }

    Owner listener;
    int closes = 0;
};

TEST_F(Events, TheSmallOfferAsksFirstAndClosesThePopupWhenBought) {
    openOffer();
    game->saveScreen("monthly-offer");
    tapOffer("BONUS1");
    game->tapText("취소");
    EXPECT_TRUE(sent("checkrecharge").empty());
    tapOffer("BONUS1");
    game->tapText("확인");
    game->tapText("구매");
    expectBox("Bonus1 보석 100개을\n성공적으로 구매 하였습니다.");
    EXPECT_EQ(closes, 1);
    // The amounts of the two offers are fixed texts, not computed from the price.
    EXPECT_EQ(sent("/messenger/payment").at(0)["amount"].toText(), "6050.000000000001");
    EXPECT_EQ(account().gems, 400);
    expectBalances();
}

TEST_F(Events, TheLargeOfferIsBoughtWithoutAQuestion) {
    openOffer();
    tapOffer("BONUS2");
    game->tapText("구매");
    expectBox("Bonus2 보석 1200개을\n성공적으로 구매 하였습니다.");
    EXPECT_EQ(sent("/messenger/payment").at(0)["amount"].toText(), "60500.00000000001");
    EXPECT_EQ(account().gems, 1500);
}

TEST_F(Events, AKeptReceiptCreditedFromTheOfferClosesIt) {
    claimAKeptReceipt(false);
}

TEST_F(Events, ATapWhileAKeptReceiptIsOnItsWayMakesItTheBuyersAndClosesTheOffer) {
    claimAKeptReceipt(true);
}

// Only one of the two packs may be bought: a kept receipt of the other uses up the offer as well.
TEST_F(Events, AKeptReceiptOfTheOtherPackClosesTheOffer) {
    leaveTheSmallPackUnanswered();
    tapOffer("BONUS2");
    expectBox("Bonus1 보석 100개을\n성공적으로 구매 하였습니다.");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(sent("checkrecharge").size(), 1u);
    EXPECT_EQ(account().gems, 400);
}

// An earlier version kept a receipt without the product's code, so it is of no pack that can be told: the
// offer stays, to be bought or closed.
TEST_F(Events, AnOldReceiptWithoutAProductCodeLeavesTheOfferOpen) {
    leaveTheSmallPackUnanswered();
    makeItAnOldFile(wid, false);
    tapOffer("BONUS2");
    expectBox("Bonus1 보석 100개을\n성공적으로 구매 하였습니다.");
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(game->findSprites("btn_event_buy").size(), 2u);
    EXPECT_FALSE(game->findSprite("btn_event_buy", "OFF"));
    EXPECT_EQ(account().gems, 400);
    EXPECT_TRUE(receiptFiles().empty());
}

// A receipt that storage refused on the charge page is written when the offer opens.
TEST_F(Events, TheOffersStartWritesAReceiptThatStorageRefused) {
    navigator().openChargePage(ChargeTab::Cash);
    waitForPage();
    takeStorageAway();
    server().faults().garble("recharge");
    game->tapText("5000");
    game->tapText("구매");
    expectBox(messageOf(-999));
    bringStorageBack();
    navigator().openTankPage();
    waitForPage();
    EXPECT_TRUE(receiptFiles().empty());
    openOffer();
    EXPECT_EQ(receiptFiles().size(), 1u);
}

// A tap on the offer claims a receipt that the charge page left, whose box is then no sign that the offer
// was bought: it stays, to be bought or closed.
TEST_F(Events, AKeptReceiptOfAnotherProductGivesTheOffersButtonsBack) {
    // The offer is the list's first two entries, whatever else the service lists after them.
    const std::string listedAfter = R"({"ErrorCode":0,"itemlist":[
        {"ProductId":11,"PGProductCode":"gem_bonus_1","Name":"Bonus1 보석 100개","RechargeAmount":5500,"GameBalance":100},
        {"ProductId":12,"PGProductCode":"gem_bonus_2","Name":"Bonus2 보석 1200개","RechargeAmount":55000,"GameBalance":1200},
        {"ProductId":2,"PGProductCode":"gem_55","Name":"보석 55개","RechargeAmount":5000,"GameBalance":55}]})";
    const struct {
        const char* name;
        bool isOnItsWay;
        bool isListedAfterTheOffer;
    } cases[] = {{"claimed by the tap", false, false},
                 {"on its way at the tap", true, false},
                 {"listed after the offer", false, true}};
    for (const auto& [name, isOnItsWay, isListedAfterTheOffer] : cases) {
        SCOPED_TRACE(name);
        navigator().openChargePage(ChargeTab::Cash);
        waitForPage();
        server().faults().refuse("recharge", -202, 4);
        game->tapText("5000");
        game->tapText("구매");
        expectBox("요청을 처리하지 못했습니다.(-202)");
        navigator().openTankPage();
        waitForPage();

        if (isListedAfterTheOffer) server().faults().answer("eventrecharge", listedAfter);
        openOffer();
        if (isOnItsWay) {
            server().faults().delay("recharge", 3000);
            GemPayment::getInstance().resume();
            game->step(2);
        }
        tapOffer("BONUS2");
        expectBox(kBought55);
        if (!isOnItsWay && !isListedAfterTheOffer) game->saveScreen("monthly-offer-after-another-receipt");
        EXPECT_EQ(closes, 0);
        EXPECT_EQ(game->findSprites("btn_event_buy").size(), 2u);
        EXPECT_FALSE(game->findSprite("btn_event_buy", "OFF"));
        game->tapSprite("btn_close");
        EXPECT_EQ(closes, 1);
        closes = 0;
    }
    EXPECT_EQ(account().gems, 465);

    openOffer();
    tapOffer("BONUS2");
    game->tapText("구매");
    expectBox("Bonus2 보석 1200개을\n성공적으로 구매 하였습니다.");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(account().gems, 1665);
}

TEST_F(Events, ARefusedReceiptFreesTheButtonsAndACancelledPaymentDoesNot) {
    openOffer();
    server().faults().refuse("recharge", -1);
    tapOffer("BONUS2");
    game->tapText("구매");
    expectBox("요청을 처리하지 못했습니다.(-1)");
    tapOffer("BONUS2");
    game->tapText("취소");
    expectBox(messageOf(-1005));
    tapOffer("BONUS2");
    game->step();
    EXPECT_EQ(sent("checkrecharge").size(), 2u);
    game->tapSprite("btn_close");
    EXPECT_EQ(closes, 1);
}

TEST_F(Events, AnOfferWithoutProductsClosesItself) {
    server().faults().refuse("eventrecharge", -302);
    openOffer();
    server().faults().answer("eventrecharge", R"({"ErrorCode":0})");
    openOffer();
    EXPECT_FALSE(game->findSprite("dimm"));
    server().faults().refuse("eventrecharge", -999);
    openOffer();
    expectBox(messageOf(-999));
    EXPECT_EQ(closes, 3);
}

TEST_F(Events, TheWebPageIsThePlayersAndLeavesWithItsPopup) {
    const auto popup = webInfo().currentPage->add<WebViewPage>({});
    game->step(2);
    game->saveScreen("event-page");
    EXPECT_EQ(sent("/site/event.html").at(0)["player"].toText(), account().messengerId);
    game->tapText("닫기");
    EXPECT_TRUE(popup->isDisposed());

    webInfo().currentPage->add<WebViewPage>({});
    navigator().openInventoryPage();
    waitForPage();
    EXPECT_FALSE(game->findText("닫기"));
}

TEST_F(Events, OnlyAWebAddressWithAPlaceForThePlayerIsLoaded) {
    const std::string site = server().address("/site/event.html");
    const std::pair<std::string, std::string> cases[] = {
        {site + "?a={0}&b={0}", site + "?a=" + account().messengerId + "&b={0}"},
        {site, ""},
        {"file:///{0}", ""},
        {"", ""}};
    for (const auto& [pattern, loaded] : cases) {
        server().faults().answer("geturl",
                                 JsonValue::object({{"getmember", site}, {"raceeventinfo", pattern}}).dump());
        web().req_GETURL();
        game->settle();
        webInfo().currentPage->add<WebViewPage>({});
        const View& sheet = *platform().stage().findView("닫기")->parent();
        EXPECT_EQ(dynamic_cast<WebView&>(*sheet.children().items().front()).location(), loaded);
        game->tapText("닫기");
    }
}

}  // namespace
}  // namespace brakkon::test
