/*
 * Drives the game from one thread: run() alternates rounds of due timers and event sources with
 * frames on a fixed grid, and sleeps in poll() only when a round found nothing to do. Timers sit
 * in a map sorted by due time and serial, so its first entry is both the next to run and the limit
 * of the sleep. Setting the exit code stops each of these steps before its next event.
 */
#include "platform/Loop.h"

#include <algorithm>

#include "base/Object.h"

namespace brakkon {
namespace {

// Keeps frames on a grid of thirtieths of a second, and starts a new grid after a stall.
class FramePace {
public:
    explicit FramePace(Millis now) : origin_(now) {}

    // Counted from the origin, so that rounding never adds up: frames fall due at 0, 33, 66 and
    // 100 ms.
    Millis due() const { return origin_ + Millis(frames_ * 1000 / Loop::kFramesPerSecond); }

    void beginFrame(Millis now) {
        ++frames_;
        // If the frame due at 33 begins at 70, the next at 66 has already passed, so the grid
        // restarts and the next is due at 103.
        if (due() > now) return;
        origin_ = now;
        frames_ = 1;
    }

private:
    Millis origin_;
    std::int64_t frames_ = 0;
};

}  // namespace

struct Loop::Timer final : Activity {
    Timer(Loop& host, TimerKey at, std::optional<Millis> interval, Callback<> action)
        : Activity(action.owner()), loop(host), key(at), period(interval), callback(std::move(action)) {}

    // Extracted first, so that the callback's destructor finds the map in order.
    void onEnd() override { loop.timers_.extract(TimerKey(key)); }

    Loop& loop;
    TimerKey key;
    std::optional<Millis> period;
    Callback<> callback;
};

Loop::Loop(const Clock& clock) : clock_(clock) {}

Loop::~Loop() = default;

Handle Loop::after(Millis delay, Callback<> callback) {
    return schedule(std::max(delay, 0ms), std::nullopt, std::move(callback));
}

Handle Loop::every(Millis period, Callback<> callback) {
    // A period of zero would be due again in every round, and the loop would never sleep.
    period = std::max(period, 1ms);
    return schedule(period, period, std::move(callback));
}

Handle Loop::schedule(Millis delay, std::optional<Millis> period, Callback<> callback) {
    const TimerKey key{clock_.tick() + delay, nextSerial_++};
    const auto timer = std::make_shared<Timer>(*this, key, period, std::move(callback));
    if (timer->isActive()) timers_.emplace(key, timer);
    return Handle(timer);
}

bool Loop::runDueTimers() {
    const Millis now = clock_.tick();
    // What is posted during this round waits for the next, or a chain of posts would starve the frames.
    const TimerKey limit{now, nextSerial_};
    bool ranAny = false;
    while (!exitCode_ && !timers_.empty() && timers_.begin()->first < limit) {
        // This copy keeps the timer alive when its entry leaves the map before or during the
        // callback.
        const std::shared_ptr<Timer> timer = timers_.begin()->second;
        if (timer->period) {
            auto node = timers_.extract(timers_.begin());
            const Millis next = timer->key.first + *timer->period;
            // Both keys change together, since onEnd() finds the entry by the timer's own. With a
            // period of 100 due at 1000, the next is 1100 if now is 1050, but 1350 if now is 1250.
            node.key() = timer->key = {next > now ? next : now + *timer->period, nextSerial_++};
            timers_.insert(std::move(node));
        } else {
            timer->end();
        }
        timer->callback();
        Object::collectGarbage();
        ranAny = true;
    }
    return ranAny;
}

bool Loop::pump() {
    bool happened = runDueTimers();
    for (EventSource* source : sources_) {
        if (exitCode_) break;
        happened |= source->poll();
        Object::collectGarbage();
    }
    return happened;
}

void Loop::runFrame() {
    if (exitCode_) return;
    frame.emit();
    Object::collectGarbage();
}

void Loop::sleepUntil(Millis tick) {
    if (!timers_.empty()) tick = std::min(tick, timers_.begin()->first.first);
    const Millis wait = tick - clock_.tick();
    if (wait <= 0ms) return;
    descriptors_.clear();
    for (EventSource* source : sources_) source->watch(descriptors_);
    ::poll(descriptors_.data(), descriptors_.size(), static_cast<int>(wait.count()));
}

bool Loop::awaitWork() {
    descriptors_.clear();
    for (EventSource* source : sources_) {
        if (source->isWorking()) source->watch(descriptors_);
    }
    // With no descriptor, the wait without a timeout below would never end.
    if (descriptors_.empty()) return false;
    ::poll(descriptors_.data(), descriptors_.size(), -1);
    return true;
}

int Loop::run() {
    FramePace pace(clock_.tick());
    while (!exitCode_) {
        const bool isBusy = pump();
        if (const Millis now = clock_.tick(); now >= pace.due()) {
            pace.beginFrame(now);
            runFrame();
        } else if (!isBusy) {
            sleepUntil(pace.due());
        }
    }
    return *exitCode_;
}

void Loop::exit(int code) {
    if (!exitCode_) exitCode_ = code;
}

}  // namespace brakkon
