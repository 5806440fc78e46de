/*
 * Converts between milliseconds since 1970 and calendar fields through the C library, and reads
 * the standard clocks.
 */
#include "platform/Clock.h"

#include <ctime>

namespace brakkon {
namespace {

using std::chrono::floor;
using std::chrono::seconds;

DateTime breakDown(Millis sinceEpoch, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    // Rounds down, not towards zero: -1 ms belongs to 23:59:59 UTC on the last day of 1969.
    const std::time_t time = floor<seconds>(sinceEpoch).count();
    std::tm tm{};
    if (!convert(&time, &tm)) return {};
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

}  // namespace

DateTime DateTime::local(Millis sinceEpoch) {
    return breakDown(sinceEpoch, localtime_r);
}

DateTime DateTime::utc(Millis sinceEpoch) {
    return breakDown(sinceEpoch, gmtime_r);
}

Millis DateTime::localSinceEpoch() const {
    // The -1 lets mktime work out whether summer time applies. The weekday is not read.
    std::tm tm{.tm_sec = second,
               .tm_min = minute,
               .tm_hour = hour,
               .tm_mday = day,
               .tm_mon = month - 1,
               .tm_year = year - 1900,
               .tm_isdst = -1};
    return seconds(std::mktime(&tm));
}

Millis SystemClock::tick() const {
    // The steady clock ignores changes to the wall clock.
    return floor<Millis>(std::chrono::steady_clock::now() - start_);
}

Millis SystemClock::now() const {
    return floor<Millis>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace brakkon
