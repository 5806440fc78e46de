// What the game server sends, into a live match and a live main page. An input is a row of messages, each
// an opcode, a pause in frames, and a payload.

#include <cstdio>
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "LiveGame.h"
#include "net/Listeners.h"
#include "sandbox/game/GameServer.h"
#include "ui/Navigator.h"

namespace brakkon::test {
namespace {

constexpr int kMatchOpcodes[] = {2295, 2310, 2315, 2316, 2331, 2332, 2336, 2337, 2342, 2345, 2346, 2347, 2350,
                                 2357, 2360, 2361, 2362, 2363, 2365, 2380, 2381, 2382, 2383, 2386, 2391};
constexpr int kLobbyOpcodes[] = {2052, 2131, 2133, 2137, 2250, 2295, 2605, 2620, 2651, 2660, 2666};
// These would mostly end the run, so they are rare.
constexpr std::uint8_t kAnyOpcode = 254;
constexpr std::uint8_t kUnframed = 255;
// Enough for the fixed fields of any message, so that a short payload still gets through its reader.
constexpr std::size_t kPadding = 64;

class StreamTarget : public LiveGame {
protected:
    void send(ByteView input, std::span<const int> opcodes) {
        FuzzedDataProvider data(input.data(), input.size());
        for (int messages = 0; messages < 8 && data.remaining_bytes() > 0 && !platform().loop().exitCode();
             ++messages) {
            const auto choice = data.ConsumeIntegral<std::uint8_t>();
            const int opcode = choice == kAnyOpcode ? data.ConsumeIntegralInRange(2045, 2720)
                                                    : opcodes[choice % opcodes.size()];
            const int pause = data.ConsumeIntegralInRange(0, 7);
            const Bytes payload = data.ConsumeBytes<std::uint8_t>(data.ConsumeIntegral<std::uint8_t>());

            ExByteArray frame(static_cast<PacketCommand>(opcode));
            frame.writeBytes(payload).writeBytes(Bytes(kPadding)).flush();
            server().game().pushBytes(wid, choice == kUnframed ? ByteView(payload) : frame.bytes());
            game->step(pause);
        }
        game->step();
    }
};

class MatchStreamTarget : public StreamTarget {
    void run(ByteView input) override {
        if (restartUnless(isShown<MatchListener>())) {
            server().matches().searchSeconds = 0;
            navigator().openWaitingRoom();
            // Straight after a start, so no input is to blame: every later one would miss the match.
            if (!game->runUntil([&] { return isShown<MatchListener>(); })) {
                std::fputs("no match began\n", stderr);
                std::abort();
            }
            game->advance(2s);
        }
        send(input, kMatchOpcodes);
    }
};

class LobbyStreamTarget : public StreamTarget {
    void run(ByteView input) override {
        restartUnless(isShown<LobbyListener>());
        send(input, kLobbyOpcodes);
    }
};

}  // namespace

std::unique_ptr<Target> matchStreamTarget() {
    return std::make_unique<MatchStreamTarget>();
}

std::unique_ptr<Target> lobbyStreamTarget() {
    return std::make_unique<LobbyStreamTarget>();
}

}  // namespace brakkon::test
