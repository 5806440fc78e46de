/*
 * Buys things as a player would, by tapping through the shop, and after each purchase compares the
 * message box and the balances with what is expected. The first test is one chain: each step
 * spends what the step before left, so its purchases cannot be reordered, and it ends in a match
 * that must show the tank and skin just bought. The second buys an offer and then checks that the
 * event page draws its banner.
 */
#include "application/Journey.h"
#include "base/Numbers.h"
#include "data/MessageList.h"
#include "engine/VexelView.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/views/WebView.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/match/Match.h"
#include "screens/match/GameScene.h"
#include "support/Pictures.h"

namespace brakkon::test {
namespace {

// An offset from HardwareInfo::start(), which is added before the tap.
constexpr Point kCoinChargeButton{529, 27};
constexpr int kPinPointer = 11;
constexpr int kShark = 1002;
// The background of the sandbox's pages.
constexpr std::uint32_t kPageBackground = 0xFF1B2140;

TEST_F(Journey, Shop) {
    // The balances are set before the lobby opens, and are too small for the first two purchases,
    // so both are refused.
    server().accounts().change(server().registerPlayer(1), [](sandbox::Account& account) {
        account.coins = 1000;
        account.gems = 5;
    });
    server().matches() = {.seed = 7, .map = 10, .firstSeat = 0, .searchSeconds = 0};
    startInLobby();
    // Takes the balances expected after a step, not the change, and compares them as one pair so
    // that a failure prints both.
    const auto expectWallet = [&](int coins, int gems) {
        EXPECT_EQ(std::pair(account().coins, account().gems), std::pair(coins, gems));
        expectBalances();
    };
    const MessageList& messages = MessageList::getInstance();

    // Too few coins lead to the coin tab, and too few gems from there to the gem tab.
    game->tapSprite("btn_menu");
    game->advance(1s);
    game->tapText("강화상점");
    game->tapText("구매");
    game->saveScreen("shop-too-few-coins");
    expectBox(messages.getMessage(5301), "충전하기");
    game->tapText("50");
    expectBox(messages.getMessage(-403), "충전하기");
    expectWallet(1000, 5);

    game->tapText("10000");
    game->saveScreen("shop-payment");
    game->tapText("취소");
    expectBox(messages.getMessage(-1005));
    // A cancelled payment must leave both balances as they were.
    expectWallet(1000, 5);

    game->advance(2s);
    game->tapText("10000");
    game->tapText("구매");
    expectBox("보석 120개을\n성공적으로 구매 하였습니다.");
    // 5 + 120 gems.
    expectWallet(1000, 125);

    game->tap(HardwareInfo::start() + kCoinChargeButton);
    game->tapText("50");
    expectBox("코인28000을\n성공적으로 구매 하였습니다.");
    // 50 gems become 28000 coins: 125 - 50 = 75 and 1000 + 28000 = 29000.
    expectWallet(29000, 75);

    game->tapSprite("btn_close");
    game->tapText("내탱크");
    game->tapSprite("tank_thumnail", "PinPointer_");
    game->tapText("탱크구매");
    expectBox("핀포인터를 성공적으로 구매 하였습니다.");
    // The tank costs 40 gems and no coins.
    expectWallet(29000, 35);

    game->tapSprite("btn_skinshop");
    game->tapSprite("skin_thumnail_s", "Skin_Shark");
    game->tapText("구매");
    expectBox("치명적인 샤크를 성공적으로 구매 하였습니다.");
    // The skin costs 15000 coins and no gems.
    expectWallet(14000, 35);

    game->tapSprite("btn_mount", "btn_mount_off");
    game->tapText("능력치새로받기");
    expectBox("추가 능력을 새로 받았습니다.");
    // Drawing new abilities costs 1500 coins.
    expectWallet(12500, 35);
    game->saveScreen("shop-skin");

    game->tapSprite("btn_close");
    game->tapText("대전하기");
    ASSERT_TRUE(game->runUntil([&] { return game->findSprite("bg_winning_S").has_value(); }));
    game->tapSprite("btn_close");
    game->tapSprite("btn_startgame");
    game->tapSprite("btn_startgame");
    // An assertion, since the match is dereferenced below.
    ASSERT_TRUE(game->runUntil([] { return ZoGlobals::sv->presentSceneAs<GameScene>() != nullptr; }));
    game->advance(3s);
    game->saveScreen("shop-match");
    EXPECT_TRUE(game->findSprite("Skin_Shark", "Normal"));
    EXPECT_TRUE(game->findText("Lv.0핀포인터"));
    const sandbox::EnteredTank& entered = server().game().match()->field().tanks[0].entry;
    EXPECT_EQ(entered.id, kPinPointer);
    EXPECT_EQ(entered.skin.id, kShark);
    // Compared with the account, not a constant, so the match must carry the abilities as they
    // stand after the new draw.
    EXPECT_EQ(entered.skin.enchant, account().skins.at(0).enchant);
}

TEST_F(Journey, MonthlyOffer) {
    server().web().hasMonthlyEvent = true;
    startInLobby();
    game->tapSprite("btn_event_buy");
    game->tapText("구매");
    expectBox("Bonus2 보석 1200개을\n성공적으로 구매 하였습니다.");
    // A total, so it also rests on the gems the account held before the purchase.
    EXPECT_EQ(account().gems, 1500);
    expectBalances();

    game->tapSprite("league_btn_event");
    game->advance(300ms);
    // The first frame that draws the page asks for its banner, and the next draws it, as a player sees.
    ASSERT_TRUE(platform().stage().findView<WebView>());
    const Rect page = platform().stage().findView<WebView>()->bounds();
    game->screen();
    const Bitmap banner = game->screen().cropped(toInt32(page.x), toInt32(page.y), {toInt32(page.width), 80});
    // Background may fill less than half of the strip: at a width of 600, fewer than 24000 of its
    // 48000 pixels.
    EXPECT_LT(countOf(banner, kPageBackground), banner.width() * banner.height() / 2)
        << "the banner is not drawn";
    game->saveScreen("event-page");
    game->tapText("닫기");
    game->step();
    EXPECT_FALSE(game->findSprite("dimm"));
}

}  // namespace
}  // namespace brakkon::test
