// The one source of time. Tests replace it, so that nothing sleeps.
#pragma once

#include <chrono>

namespace brakkon {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

// A moment in the calendar. Months and days count from 1.
struct DateTime {
    static DateTime local(Millis sinceEpoch);
    static DateTime utc(Millis sinceEpoch);

    // Reads the fields as local time. Those out of range carry over.
    Millis localSinceEpoch() const;

    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 is Sunday
};

class Clock {
public:
    virtual ~Clock() = default;

    // Since the program started; never goes back.
    virtual Millis tick() const = 0;
    // The wall clock, since 1970.
    virtual Millis now() const = 0;

    DateTime localTime() const { return DateTime::local(now()); }
    DateTime utcTime() const { return DateTime::utc(now()); }
};

class SystemClock final : public Clock {
public:
    Millis tick() const override;
    Millis now() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Moves only when it is told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Millis now) : start_(now) {}

    Millis tick() const override { return elapsed_; }
    Millis now() const override { return start_ + elapsed_; }

    void advance(Millis time) { elapsed_ += time; }
    void setNow(Millis now) { start_ = now - elapsed_; }

private:
    Millis start_;
    Millis elapsed_{};
};

}  // namespace brakkon
