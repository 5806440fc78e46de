// Local stand-ins for every service that the game talks to (docs/sandbox.md). It has no thread: things
// happen inside poll(), and by the clock that it was given.
#pragma once

#include <memory>

#include "base/JsonValue.h"
#include "sandbox/Options.h"
#include "sandbox/core/Faults.h"
#include "sandbox/core/Journal.h"
#include "sandbox/store/Accounts.h"

namespace brakkon::sandbox {

class GameServer;

class Sandbox {
public:
    static constexpr int kPlayers = 2;

    // Listens at once, and writes the players' settings files. Throws std::runtime_error with one plain
    // line when a port is taken or a folder is of no use.
    explicit Sandbox(Options options);
    ~Sandbox();

    // Handles whatever is ready or due, and returns whether there was anything.
    bool poll();
    // Serves until SIGINT or SIGTERM, asleep while there is nothing to do. `onReady` runs once the signals
    // are being watched.
    void run(const Task& onReady);

    // The whole address of a path on the web server.
    std::string address(const std::string& path = "") const;
    // Channels and players count from 1.
    int channelPort(int channel) const;
    std::filesystem::path settingsFile(int player) const;
    JsonValue settings(int player) const;

    // Takes a player through the first set-up, and gives the member id.
    int registerPlayer(int player);
    // 0 until the player is a member.
    int widOf(int player);

    // What the program's --notices serves at start-up: a dialog, then the event page of the site.
    void addStartupNotices();

    WebOptions& web();
    MatchOptions& matches();
    Faults& faults();
    Accounts& accounts();
    Journal& journal();
    // Declared in "sandbox/game/GameServer.h".
    GameServer& game();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace brakkon::sandbox
