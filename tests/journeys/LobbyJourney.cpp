/*
 * Walks through the lobby's side features in one session: gifts, a friend's support tank, the
 * mailbox, invitations, help and options. It ends with a logout and a new login, to see what
 * lasts. Screens are checked against the sandbox account, whose energy carries over from step to
 * step, so moving a step changes the later numbers.
 */
#include "application/Journey.h"
#include "data/MyInfo.h"
#include "data/OptionInfo.h"
#include "engine/HardwareInfo.h"
#include "sandbox/game/GameServer.h"

namespace brakkon::test {
namespace {

TEST_F(Journey, Lobby) {
    const int wid = startInLobby();
    // Taps an entry of a menu that must already be open.
    const auto openFromMenu = [&](const char* entry, const std::string& screen) {
        game->tapText(entry);
        game->advance(300ms);
        game->saveScreen(screen);
    };

    game->tapText("친구");
    game->tapSprite("btn_gift_send");
    game->saveScreen("lobby-gift");
    game->tapText("확인");
    expectBox("겨울잠님에게 탄1개를\n보냈습니다.");
    EXPECT_EQ(account().idleGifts, 1);
    expectBalances();

    game->tapText("보조탱크");
    // A friend's, on a row that is wholly in sight.
    ASSERT_TRUE(game->runUntil([&] { return game->findSprite("btn_F_select").has_value(); }));
    const double window = game->findSprite("bg_popup_s2")->bottom();
    std::optional<Rect> select;
    for (const Rect& button : game->findSprites("btn_F_select")) {
        // Later rows overwrite earlier ones, so the lowest row in full sight wins: with the window
        // ending at 600, bottoms of 300, 450 and 620 pick 450.
        if (button.bottom() < window) select = button;
    }
    ASSERT_TRUE(select);
    game->tap(select->center());
    EXPECT_NE(MyInfo::getInstance().friendwid, 0);
    game->tapSprite("btn_close");

    game->tapSprite("btn_menu");
    game->advance(200ms);
    openFromMenu("메일함", "lobby-mailbox");
    game->tapText("전체받기");
    expectBox("탄을 획득하였습니다.");
    game->tapSprite("btn_close");
    EXPECT_EQ(account().energy, 6);

    openFromMenu("친구추가", "lobby-invitations");
    game->tapSprite("btn_F_invite");
    game->tapText("확인");
    game->advance(200ms);
    game->tapText("확인");
    game->tapSprite("btn_close");
    // One more than after the mailbox, for the invitation.
    EXPECT_EQ(account().energy, 7);

    openFromMenu("게임소개", "lobby-help");
    game->tap(HardwareInfo::start() + Point{775, 25});

    openFromMenu("옵션", "lobby-options");
    game->tapSprite("btn_op02");
    game->tapSprite("kakao_logout");
    game->tapText("네");
    game->tapText("동의");
    EXPECT_EQ(server().game().channelOf(wid), 0);

    passTitle();
    ASSERT_TRUE(game->runUntil([&] { return game->findSprite("btn_m_start", "DEFAULT").has_value(); }));
    game->advance(500ms);
    game->saveScreen("lobby-back-in");
    // The energy from before the logout is on screen again.
    EXPECT_TRUE(game->findText("7"));
    EXPECT_FALSE(OptionInfo::getInstance().isBgm);
    expectBalances();
}

}  // namespace
}  // namespace brakkon::test
