// The one loop: 30 frames a second and, between them, timers and whatever the event sources have ready.
// Objects that lost their last reference are deleted after each event.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <poll.h>

#include "base/Frames.h"
#include "base/Signal.h"
#include "platform/Clock.h"

namespace brakkon {

// Something that produces events between frames, such as a set of sockets.
class EventSource {
public:
    virtual ~EventSource() = default;

    // Handles what is ready without waiting, and says whether there was anything.
    virtual bool poll() = 0;
    // Adds the descriptors that should wake the loop.
    virtual void watch(std::vector<pollfd>& /*descriptors*/) {}
    // Whether it has work under way outside the loop, whose end will wake the loop without any time passing
    // on the game's clock.
    virtual bool isWorking() const { return false; }
};

class Loop {
public:
    static constexpr int kFramesPerSecond = brakkon::kFramesPerSecond;

    explicit Loop(const Clock& clock);
    ~Loop();

    const Clock& clock() const { return clock_; }

    // Runs the callback as an event of its own, as soon as the present one is over.
    Handle post(Callback<> callback) { return after(0ms, std::move(callback)); }
    Handle after(Millis delay, Callback<> callback);
    // A stall is not made up: a tick that is late by a whole period is dropped.
    Handle every(Millis period, Callback<> callback);

    void addSource(EventSource& source) { sources_.append(&source); }
    void removeSource(EventSource& source) { sources_.remove(&source); }

    // Runs in real time until exit(), and answers its code.
    int run();
    // The first code stands. The present event runs to its end, and no other follows.
    void exit(int code = 0);
    std::optional<int> exitCode() const { return exitCode_; }

    // The two steps of run(), for a caller that moves the clock itself. pump() makes one round of the due
    // timers and the sources, and says whether anything happened.
    bool pump();
    void runFrame();
    // Waits, in real time, until a source that is working outside the loop has something ready, and says
    // whether one was working.
    bool awaitWork();

    Signal<> frame;

private:
    struct Timer;
    // The due time and a serial number: timers that are due together run in the order they were set.
    using TimerKey = std::pair<Millis, std::uint64_t>;

    Handle schedule(Millis delay, std::optional<Millis> period, Callback<> callback);
    bool runDueTimers();
    void sleepUntil(Millis tick);

    const Clock& clock_;
    std::map<TimerKey, std::shared_ptr<Timer>> timers_;
    std::uint64_t nextSerial_ = 0;
    StableList<EventSource*> sources_;
    std::vector<pollfd> descriptors_;
    std::optional<int> exitCode_;
};

}  // namespace brakkon
