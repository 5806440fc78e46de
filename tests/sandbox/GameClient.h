// A player on the game server, who sends and reads bare messages.
#pragma once

#include <deque>

#include "Connection.h"
#include "SandboxFixture.h"
#include "sandbox/game/GameServer.h"

namespace brakkon::test {

class GameClient {
public:
    // Connects and exchanges keys.
    GameClient(SandboxFixture& fixture, int memberId, int channel = 1);

    // Gives the server's code. Without a password, one is fetched from the web service.
    int certify(std::optional<int> password = {});
    void send(const Message& message);
    void join(int friendWid = 0, const std::vector<int>& buffs = {}, int lenderWid = 0);

    // Of the messages that have not been taken yet.
    std::vector<int> opcodes();
    bool has(int opcode);
    // The oldest with that opcode; the ones before it are dropped. Throws when there is none.
    Reader take(int opcode);
    // Lets the time pass until it is there.
    Reader await(int opcode);
    void clear();

    const int wid;
    Connection connection;

private:
    SandboxFixture& fixture_;
    Framing framing_{{}};
    // All are kept, since the readers point into them.
    std::deque<Bytes> bodies_;
    std::size_t taken_ = 0;
};

// Reads fields by a layout of "b", "s", "i" (1, 2, 4 bytes) and "t" (a text, given as its length).
std::vector<int> read(Reader& fields, std::string_view layout);
// The same, for fields that must be all of the message.
std::vector<int> readAll(Reader fields, std::string_view layout);

}  // namespace brakkon::test
