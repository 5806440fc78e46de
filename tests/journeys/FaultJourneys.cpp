#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "application/Journey.h"
#include "application/MatchPlayer.h"
#include "battle/hud/ControlUI.h"
#include "data/MessageList.h"
#include "data/OptionInfo.h"
#include "engine/SoundManager.h"
#include "engine/URLs.h"
#include "engine/VexelView.h"
#include "engine/download/Storage.h"
#include "net/CommunicationManager.h"
#include "net/Listeners.h"
#include "platform/Loop.h"
#include "sandbox/game/GameServer.h"
#include "screens/lobby/versus/VersusPage.h"
#include "screens/match/result/GameResultScene.h"

namespace brakkon::test {
namespace {

using Target = sandbox::Faults::Target;

enum class Trouble { Dropped, Refused, Garbled, Silent };

void order(sandbox::Faults& faults, Trouble trouble, const Target& target, int errorCode) {
    constexpr int kLongerThanAnyPatience = 3'600'000;
    switch (trouble) {
        case Trouble::Dropped:
            return faults.cutOff(target);
        case Trouble::Refused:
            return faults.refuse(target, errorCode);
        case Trouble::Garbled:
            return faults.garble(target);
        case Trouble::Silent:
            return faults.delay(target, kLongerThanAnyPatience);
    }
}

// On the main page, free to start a match.
bool isAtHome(Harness& game) {
    return ZoGlobals::sv->presentSceneAs<LobbyListener>() && !ZoGlobals::sv->isLoading &&
           CommunicationManager::getInstance().isConnected() && game.findSprite("btn_m_start", "DEFAULT");
}

// A player who says yes to every box, closes what can be closed, and fires when it is their turn.
bool findWayHome(Harness& game, MatchPlayer& player) {
    for (const Millis end = game.clock().tick() + 2min; game.clock().tick() < end; game.advance(1s)) {
        const auto button = game.findText("확인") ? game.findText("확인") : game.findSprite("btn_close");
        if (button) {
            game.tap(button->center());
        } else if (MatchPlayer::scene()) {
            if (MatchPlayer::tank().controlUI->enable) {
                player.aimAtEnemy();
                player.letGo();
            }
        } else if (isAtHome(game)) {
            return true;
        } else if (game.findText("나가기")) {
            game.tapText("나가기");
        }
    }
    return false;
}

TEST_F(Journey, Faults) {
    server().matches() = {
        .seed = 7, .map = 10, .firstSeat = 0, .computer = sandbox::Skill::Weak, .searchSeconds = 0};
    const int wid = startInLobby();
    std::optional<MatchPlayer> player;

    const auto askForMatch = [&] {
        navigator().openVersusPage();
        game->advance(1s);
        if (game->findSprite("bg_winning_S")) game->tapSprite("btn_close");
        game->tapSprite("btn_startgame");
        game->tapSprite("btn_startgame");
    };
    const auto aimAtWeakEnemies = [&] {
        askForMatch();
        player->awaitMatch();
        ASSERT_TRUE(player->awaitOwnTurn());
        for (sandbox::Tank& tank : player->referee().field().tanks) {
            if (tank.ownerWid != wid) tank.hp = 1;
        }
        player->aimAtEnemy();
    };
    const auto startUp = [&] {
        launchInstalled();
        player.emplace(*game, server());
        // The network box clicks, and this early nothing has loaded its sound.
        SoundManager::getInstance().push(SoundManager::kButtonSound);
        game->advance(25s);
        if (game->findText("확인")) game->tapText("확인");
        game->tapText("화면을 터치해주세요.");
    };
    const struct {
        const char* name;
        Target target;
        int errorCode;
        std::function<void()> play;
        int gemsBought = 0;
        // Whether the game gives up on a server that says nothing.
        bool endsSilence = true;
        // What leads to the moment, untroubled.
        std::function<void()> reach = [] {};
        // Where the game takes up what the trouble left waiting, once it is home.
        std::function<void()> takeUp = [] {};
    } moments[] = {
        {"start-up", "getmember", -999, startUp},
        {"start-up, resources", "config.xml", 500, startUp},
        // The game never judges the link by a missing answer: the match buttons wait for the certification.
        {"start-up, game server", 2104, 2014, startUp, 0, false},
        {"lobby page", "tanklist", -999, [&] { game->tapText("대전하기"); }},
        {"waiting room", 2200, 2032, askForMatch},
        {"mid-shot", 2340, 1,
         [&] {
             aimAtWeakEnemies();
             player->letGo();
         }},
        {"result screen", 2294, 1,
         [&] {
             aimAtWeakEnemies();
             player->release();
         }},
        {"one more match", 2200, 2032,
         [&] {
             game->tapSprite("BTN_onemore");
             game->tapSprite("btn_startgame");
         },
         0, true,
         [&] {
             aimAtWeakEnemies();
             player->release();
             // Whatever is left of the enemies, without the referee's hit points to agree with.
             for (int turns = 0; turns < 20 && !ZoGlobals::sv->presentSceneAs<GameResultScene>(); ++turns) {
                 game->advance(1s);
                 if (MatchPlayer::scene() && MatchPlayer::tank().controlUI->enable) {
                     player->aimAtEnemy();
                     player->letGo();
                 }
             }
             player->awaitResult();
             for (int popups = 0; popups < 3 && game->findSprite("btn_close"); ++popups)
                 game->tapSprite("btn_close");
         }},
        // A payment error: the service has judged the receipt. An answer without a verdict leaves it waiting
        // for the charge page's next start.
        {"payment", "recharge", -1003,
         [&] {
             navigator().openChargePage(ChargeTab::Cash);
             game->tapText("10000");
             game->tapText("구매");
             game->advance(1min);
         },
         120, true, [] {},
         [&] {
             navigator().openChargePage(ChargeTab::Cash);
             game->advance(5s);
         }},
    };

    for (const auto& moment : moments) {
        for (const Trouble trouble :
             {Trouble::Dropped, Trouble::Refused, Trouble::Garbled, Trouble::Silent}) {
            if (trouble == Trouble::Silent && !moment.endsSilence) continue;
            SCOPED_TRACE(testing::Message() << moment.name << ", trouble " << static_cast<int>(trouble));
            server().accounts().change(wid, [](sandbox::Account& account) { account.energy = 5; });
            moment.reach();
            const sandbox::Account before = account();
            order(server().faults(), trouble, moment.target, moment.errorCode);
            moment.play();
            ASSERT_TRUE(findWayHome(*game, *player)) << testing::PrintToString(game->texts());
            moment.takeUp();
            ASSERT_TRUE(findWayHome(*game, *player)) << testing::PrintToString(game->texts());

            EXPECT_FALSE(server().faults().take(moment.target)) << "the trouble never came";
            // A refusal is the service's last word on a receipt.
            EXPECT_EQ(account().gems, before.gems + (trouble == Trouble::Refused ? 0 : moment.gemsBought));
            EXPECT_GE(account().coins, before.coins);
            expectBalances();
        }
    }
}

// The game server and the web service go away during a friend match and come back, while the player answers
// the boxes in one order or another.
TEST_F(Journey, Outage) {
    constexpr int kKeyRequest = 2045;
    constexpr int kLostServer = 10004;
    const std::string networkError =
        "네트워크 연결상태가 원활하지 않습니다.\n확인 버튼을 누르시면 서버와 재접속을 시도합니다.";
    server().matches() = {.seed = 7, .map = 10, .firstSeat = 0, .computer = sandbox::Skill::Weak};
    const int wid = startInLobby();
    const int friendWid = server().accounts().player(wid).friends.front().friendWid;
    MatchPlayer player(*game, server());
    sandbox::Faults& faults = server().faults();
    const auto goDown = [&] {
        for (const char* operation : {"getgameuser", "getotp", "checkinternet"})
            faults.drop(operation, sandbox::Faults::kAlways);
        faults.cutOff(kKeyRequest, sandbox::Faults::kAlways);
        server().game().disconnect(wid);
    };

    const struct {
        const char* name;
        // The lost server's box counts as the first.
        int answeredWhileDown;
        // Once it is back, the link tries again before the player answers.
        bool isLinkFirst;
    } orders[] = {
        {"every box answered while it is down", 4, false},
        {"every box answered once it is back", 0, false},
        {"a box left open while the link gets through", 1, true},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        server().accounts().change(wid, [](sandbox::Account& account) { account.energy = 5; });
        server().game().challenge(friendWid, wid);
        ASSERT_TRUE(game->runUntil([&] { return game->findText("수락").has_value(); }));
        game->tapText("수락");
        player.awaitMatch();
        ASSERT_TRUE(player.awaitOwnTurn());

        goDown();
        ASSERT_TRUE(game->runUntil(
            [&] { return game->findText(MessageList::getInstance().getMessage(kLostServer)).has_value(); }));
        for (int answered = 0; answered < order.answeredWhileDown; ++answered) {
            game->tapText("확인");
            game->advance(5s);
        }
        faults.clear();
        if (order.isLinkFirst) game->advance(21s);
        for (int boxes = 0; boxes < 5 && game->findText("확인"); ++boxes) {
            game->tapText("확인");
            game->advance(1s);
        }

        ASSERT_TRUE(game->runUntil([&] { return isAtHome(*game); }, 25s));
        game->advance(1s);
        EXPECT_FALSE(game->findText(networkError) || game->findSprite("dimm"));
        game->saveScreen("outage-home");
        game->tapText("대전하기");
        EXPECT_TRUE(
            game->runUntil([] { return ZoGlobals::sv->presentSceneAs<VersusPage>() != nullptr; }, 5s));
        navigator().openMainPage();
        ASSERT_TRUE(game->runUntil([&] { return isAtHome(*game); }));
    }
}

bool isAnyFileSaving(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".part") return true;
    }
    return false;
}

// Saves the options over and over in a process of its own, and kills it once a save is under way. A kill
// that comes as a save has just ended is tried again.
void killWhileSavingOptions() {
    const std::filesystem::path folder = URLs::SDCARD();
    for (int tries = 0; tries < 20 && !isAnyFileSaving(folder); ++tries) {
        std::fflush(nullptr);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (;;) OptionInfo::getInstance().saveData();
        }
        const auto end = std::chrono::steady_clock::now() + 1s;
        while (!isAnyFileSaving(folder) && std::chrono::steady_clock::now() < end) std::this_thread::yield();
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
    }
    ASSERT_TRUE(isAnyFileSaving(folder)) << "no kill came during a save";
}

// A kill leaves what was written and tidies nothing up.
TEST_F(Journey, Interrupted) {
    const struct {
        const char* name;
        std::function<void()> killMidWrite;
    } kills[] = {
        {"download",
         [&] {
             launch();
             OptionInfo::getInstance().isAgreementRead = true;
             OptionInfo::getInstance().saveData();
             const std::string folder = storage::pathOf("ui");
             while (!std::filesystem::exists(folder))
                 ASSERT_TRUE(platform().loop().pump() || platform().loop().pump());
             EXPECT_FALSE(std::filesystem::exists(storage::pathOf("config.xml")));
         }},
        {"options save",
         [&] {
             launchInstalled();
             killWhileSavingOptions();
         }},
    };

    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.name);
        kill.killMidWrite();
        // Straight to the title: a lost option file would show the terms again.
        launch();
        passTitle();
    }
}

}  // namespace
}  // namespace brakkon::test
