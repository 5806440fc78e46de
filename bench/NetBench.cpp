/*
 * Feeds the packet handler 10,000 frames in one burst and again in small bursts, to show whether
 * the cost of a frame grows with the length of its burst.
 */
#include "Comparison.h"
#include "net/ZoHandler.h"
#include "support/ViewHarness.h"

namespace brakkon::bench {
namespace {

constexpr int kFrames = 10'000;
constexpr int kSmallBurst = 10;

// Always connected, and drops whatever is written to it, so that no network is involved.
struct IdleSession : IoSession {
    bool isConnected() const override { return true; }
    const SocketAddress& getRemoteAddress() const override { return address; }
    void write(const ExByteArray&) override {}

    SocketAddress address;
};

ExByteArray burstOf(int frames) {
    ExByteArray burst;
    for (int i = 0; i < frames; ++i) {
        // Each frame is a packet of its own, flushed before its bytes join the burst.
        ExByteArray move(PacketCommand::GAME_TANK_MOVE_SND);
        burst.writeBytes(move.writeByte(1).writeInt(i).writeInt(700).writeByte(2).flush().bytes());
    }
    return burst;
}

// The same number of enciphered frames, in one burst and in bursts of ten.
void FrameBursts(benchmark::State& state) {
    const test::ViewHarness game;
    ExByteArray key(asBytes("0123456789abcdefghij"));
    // Set before the bursts are built, so that writing and reading them use the same key.
    ExByteArray::setKey(key);
    const ExByteArray large = burstOf(kFrames);
    const ExByteArray small = burstOf(kSmallBurst);
    IdleSession session;
    ZoHandler handler;

    compare(
        state, 1.5, [&] { handler.messageReceived(session, large); },
        [&] {
            // 1,000 bursts of ten; the division must leave no remainder, or the sides would handle
            // different numbers of frames.
            for (int i = 0; i < kFrames / kSmallBurst; ++i) handler.messageReceived(session, small);
        });
    // Dropping frames could make a side look fast, so the result then does not count.
    if (!game.droppedPackets().empty()) state.SkipWithError("a frame was dropped");
}
BENCHMARK(FrameBursts)->Apply(asComparison);

}  // namespace
}  // namespace brakkon::bench
