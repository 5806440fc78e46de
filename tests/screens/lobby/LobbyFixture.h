// A registered player who has yet to start the game, and what the tests of the lobby's pages ask about them.
#pragma once

#include "application/Journey.h"
#include "engine/VexelView.h"
#include "ui/Navigator.h"

namespace brakkon::test {

class LobbyFixture : public Journey {
protected:
    void change(const std::function<void(sandbox::Account&)>& edit) { server().accounts().change(wid, edit); }
    std::vector<JsonValue> sent(std::string_view operation) { return server().journal().requests(operation); }

    // The fields of the game log's events of one kind.
    std::vector<JsonValue> logged(int id, int detail) {
        std::vector<JsonValue> events;
        for (const sandbox::LogEvent& event : server().journal().gameLog()) {
            if (event.id == id && event.detail == detail) events.push_back(event.fields);
        }
        return events;
    }

    const int wid = server().registerPlayer(1);
};

}  // namespace brakkon::test
