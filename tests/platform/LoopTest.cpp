/*
 * Drives Loop and Tweener with a ManualClock, so time moves only when a test or an event source
 * advances it and the expected times are exact. The Timers tests let callbacks append to a shared
 * trace, or collect times, and then compare the order. The Tweener tests need no loop: they
 * advance the clock and call step() themselves.
 */
#include <span>

#include <gmock/gmock.h>

#include "platform/Loop.h"
#include "platform/Tweener.h"

namespace brakkon {
namespace {

using testing::ElementsAre;

// The order of the members matters: the loop is built on the clock, and the owner is destroyed
// before the loop that may still hold its callbacks.
struct Timers : testing::Test {
    Callback<> note(char mark) {
        return {&owner, [this, mark] { trace += mark; }};
    }

    // The clock jumps in one go before anything runs, so a callback sees the time of arrival and
    // not the time it was due.
    void pass(Millis time) {
        clock.advance(time);
        while (loop.pump()) continue;
    }

    ManualClock clock{0ms};
    Loop loop{clock};
    Owner owner;
    std::string trace;
};

TEST_F(Timers, RunByTimeThenInTheOrderTheyWereSet) {
    loop.after(20ms, note('c'));
    loop.after(10ms, note('a'));
    loop.after(10ms, note('b'));
    loop.after(15ms, note('x')).cancel();
    pass(9ms);
    EXPECT_EQ(trace, "");
    // At 20 ms all three are due in one pass: the two timers for 10 ms keep the order they were
    // set in, and 'c' comes last although it was set first.
    pass(11ms);
    EXPECT_EQ(trace, "abc");
}

TEST_F(Timers, RepeatOnTheirGridWithoutMakingUpAStallAndEndWithTheirOwner) {
    auto other = std::make_unique<Owner>();
    loop.every(100ms, {other.get(), [&] { trace += std::to_string(clock.tick().count()) + ' '; }});
    // The clock reads 130, 200, 1200, 1299 and 1300. The late run at 130 does not shift the next
    // one to 230, the long stall yields a single run at 1200, and 1299 is still too early for the
    // next.
    for (const Millis time : {130ms, 70ms, 1000ms, 99ms, 1ms}) pass(time);
    other.reset();
    pass(1s);
    EXPECT_EQ(trace, "130 200 1200 1300 ");
}

TEST_F(Timers, AChainOfPostsYieldsAfterEachRound) {
    std::function<void()> again = [&] {
        trace += '.';
        loop.post({&owner, again});
    };
    loop.post({&owner, again});
    // One pump runs the first post but not the one it adds, and returns true because work remains.
    // If it ran until the queue was empty, this chain would never let it return.
    EXPECT_TRUE(loop.pump());
    EXPECT_EQ(trace, ".");
}

TEST_F(Timers, NothingFollowsAnExitAndTheFirstCodeStands) {
    loop.post({&owner, [&] {
                   loop.exit(3);
                   loop.exit(0);
               }});
    loop.post(note('x'));
    loop.frame.connect(&owner, [&] { trace += 'f'; });
    // The post queued behind the exit and the frame handler must both stay silent, and the later
    // exit(0) must not replace the 3.
    EXPECT_EQ(loop.run(), 3);
    EXPECT_EQ(trace, "");
}

// Every look at it takes a millisecond, so that run() gets on without sleeping.
struct BusySource : EventSource {
    explicit BusySource(ManualClock& time) : clock(time) {}

    bool poll() override {
        clock.advance(1ms);
        return true;
    }

    ManualClock& clock;
};

TEST_F(Timers, FramesComeThirtyToTheSecondAndAStallBringsNoBurst) {
    BusySource source(clock);
    loop.addSource(source);
    std::vector<Millis> frames;
    loop.frame.connect(&owner, [&] {
        frames.push_back(clock.tick());
        // Frame 31 is due at 1000 ms, thirty intervals after the first at 0. Moving the clock to
        // 1500 lets fifteen more fall due, yet only one comes, at 1501 after the next poll. The
        // grid then goes on at 1533.3 and 1566.7, seen in whole milliseconds as 1534 and 1567.
        if (frames.size() == 31) clock.advance(500ms);
        if (frames.size() == 34) loop.exit();
    });
    loop.run();
    EXPECT_THAT(std::span(frames).subspan(30), ElementsAre(1000ms, 1501ms, 1534ms, 1567ms));
}

TEST(Tweener, StartsFromTheValueAfterItsDelayAndLandsExactly) {
    ManualClock clock(0ms);
    Tweener tweener(clock);
    Owner owner;
    double value = 0;
    int completions = 0;
    tweener.to(&owner,
               {.values = {{&value, 30}}, .seconds = 1, .delay = 1, .onComplete = [&] { ++completions; }});
    std::vector<double> seen;
    for (int half = 0; half < 5; ++half) {
        clock.advance(500ms);
        tweener.step();
        seen.push_back(value);
        // Changed during the delay, so the tween must read its start when the delay ends: 10 at 1
        // s, 20 halfway, 30 at 2 s, and no change or second completion after that.
        if (half == 0) value = 10;
    }
    EXPECT_THAT(seen, ElementsAre(0, 10, 20, 30, 30));
    EXPECT_EQ(completions, 1);
}

TEST(Tweener, DoesNotCompleteForAnOwnerThatLeavesDuringTheLastStep) {
    ManualClock clock(0ms);
    Tweener tweener(clock);
    auto owner = std::make_unique<Owner>();
    // The update destroys the owner, so step() has to check for it again before it calls
    // onComplete.
    tweener.to(owner.get(), {.onUpdate = [&] { owner.reset(); }, .onComplete = [] { ADD_FAILURE(); }});
    tweener.step();
    EXPECT_FALSE(owner);
}

TEST(Tweener, CurvesPassThroughTheirKnownPoints) {
    const std::pair<Ease, double> halfway[] = {{Ease::Linear, 0.5},
                                               {Ease::BounceOut, 0.765625},
                                               {Ease::QuartOut, 0.9375},
                                               {Ease::CircOut, 0.866025},
                                               {Ease::ExpoOut, 0.96875}};
    for (const auto& [curve, value] : halfway) {
        // Both ends are compared exactly, since a tween has to land on its target without a
        // rounding error; only the midpoint has a tolerance.
        EXPECT_EQ(ease(curve, 0), 0);
        EXPECT_NEAR(ease(curve, 0.5), value, 1e-6);
        EXPECT_EQ(ease(curve, 1), 1);
    }
}

}  // namespace
}  // namespace brakkon
