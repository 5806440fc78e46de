// A test of one screen or panel, for a player who is signed in and connected to the sandbox's game server. It
// fails on any sprite, label or sound that was asked for and does not exist.
#pragma once

#include <gmock/gmock.h>

#include "data/MyInfo.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"
#include "net/CommunicationManager.h"
#include "sandbox/game/GameServer.h"
#include "support/OnlineHarness.h"
#include "web/Web.h"

namespace brakkon::test {

class LinkedTest : public testing::Test, public OnlineHarness {
protected:
    LinkedTest() {
        signIn();
        // As the main page does.
        MyInfo::getInstance().wid = webInfo().profile().Wid;
        connect();
        // Of what the start-up loads, these are the files that the screens do not ask for themselves.
        for (const char* file : {"/ui/common/dimm.spr", "/ui/common/icon_race_s.spr", "/ui/menu/btn_menu.spr",
                                 "/ui/league/league_icon_league.spr", "/ui/popup/kakao_logout.spr"}) {
            SpriteManager::getInstance().push(file);
        }
        SoundManager::getInstance().push("/sound/etc/EF_CTime01.mus");
        loadPushed();
    }

    ~LinkedTest() override { EXPECT_THAT(missing(), testing::IsEmpty()); }

    static int wid() { return MyInfo::getInstance().wid; }

    void connect() {
        CommunicationManager::getInstance().connect();
        EXPECT_TRUE(runUntil([&] { return server().game().channelOf(wid()) != 0; }));
        step();
    }

    void dropConnection() {
        server().game().disconnect(wid());
        step(2);
    }

    void push(const sandbox::Message& message) {
        server().game().push(wid(), message);
        step(2);
    }

    // How many requests with that opcode the game server has had.
    std::size_t sent(int opcode) {
        settle();
        return server().journal().frames(opcode).size();
    }

    // On the server and in the profile.
    void setCoins(int coins) {
        server().accounts().change(wid(), [&](sandbox::Account& account) { account.coins = coins; });
        webInfo().webGameUserData->GameMoney = coins;
    }

    bool shows(std::string_view text) {
        step();
        return findText(text).has_value();
    }
};

}  // namespace brakkon::test
