// A player on the main page, among the sandbox's friends.
#pragma once

#include "LobbyFixture.h"
#include "data/MessageList.h"
#include "sandbox/game/GameServer.h"
#include "web/WebInfo.h"

namespace brakkon::test {

class HubFixture : public LobbyFixture {
protected:
    void enter(std::optional<Size> stage = {}) {
        startInLobby(stage);
        game->advance(200ms);
        server().journal().clear();
    }

    int widOf(const std::string& nickname) {
        for (const sandbox::Account& player : server().accounts().players()) {
            if (player.nickname == nickname) return player.wid;
        }
        throw std::invalid_argument(nickname);
    }

    void push(const sandbox::Message& message) {
        server().game().push(wid, message);
        game->step(2);
    }

    // The button at the right end of the row that shows this nickname.
    void tapRowButton(const std::string& nickname) {
        ASSERT_TRUE(game->runUntil([&] { return shows(nickname); })) << nickname;
        game->tap({HardwareInfo::START_X + 747.0, game->findText(nickname)->bottom()});
        game->step(2);
    }

    // Puts the friend at the top of the ranking.
    void promote(const std::string& nickname) {
        push(sandbox::Message(2131).i16(1).i32(widOf(nickname)).i16(0).i32(99999).i32(0));
    }

    bool shows(const std::string& text) const { return game->findText(text).has_value(); }
    std::vector<sandbox::ReceivedFrame> frames(int opcode) { return server().journal().frames(opcode); }
    static std::string messageOf(int code) { return MessageList::getInstance().getMessage(code); }
};

}  // namespace brakkon::test
