// Runs tasks when the sandbox's clock says that they are due.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace brakkon::sandbox {

// A span, or an instant counted from the start of 1970.
using Millis = std::int64_t;
using ClockFunction = std::function<Millis()>;
using Task = std::function<void()>;

constexpr Millis kSecond = 1000;
constexpr Millis kMinute = 60 * kSecond;
constexpr Millis kHour = 60 * kMinute;
constexpr Millis kDay = 24 * kHour;

class Scheduler {
public:
    // The due time, and a number that keeps tasks of one instant in order.
    using Ticket = std::pair<Millis, std::uint64_t>;

    explicit Scheduler(ClockFunction clock) : clock_(std::move(clock)) {}

    Millis now() const { return clock_(); }
    // Rounded up, and 0 for what is past.
    int secondsUntil(Millis instant) const;

    Ticket after(Millis delay, Task task);
    void cancel(const Ticket& ticket) { tasks_.erase(ticket); }

    // Returns whether any task ran.
    bool runDue();
    std::optional<Millis> timeToNext() const;

private:
    ClockFunction clock_;
    std::map<Ticket, Task> tasks_;
    std::uint64_t count_ = 0;
};

// At most one pending task, which is dropped with its owner.
class Timer {
public:
    explicit Timer(Scheduler& scheduler) : scheduler_(scheduler) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void start(Millis delay, Task task);
    void stop() { scheduler_.cancel(ticket_); }

private:
    Scheduler& scheduler_;
    Scheduler::Ticket ticket_;
};

}  // namespace brakkon::sandbox
