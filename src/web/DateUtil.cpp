/*
 * Compares the platform's clock with local calendar dates to find the next weekly update and
 * whether an event still runs, and formats times as text.
 */
#include "web/DateUtil.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/Platform.h"

namespace brakkon::DateUtil {
namespace {

constexpr DateTime kFirstRankUpdate{2013, 3, 7};
constexpr DateTime kStriderEventEnd{2013, 4, 30};
constexpr int kThursday = 4;
constexpr int kWeek = 7;

}  // namespace

RankUpdate getRakUpdtDay() {
    const Millis now = platform().clock().now();
    const DateTime today = DateTime::local(now);
    // On Saturday the 9th this gives 9 + 4 - 6 = 7, which is past, so a week is added and the 14th
    // results. The day may leave the month's range, which localSinceEpoch() has to carry over.
    DateTime thursday{today.year, today.month, today.day + kThursday - today.weekday};
    if (thursday.localSinceEpoch() < now) thursday.day += kWeek;
    const Millis update = std::max(thursday.localSinceEpoch(), kFirstRankUpdate.localSinceEpoch());
    return {update, update - kWeek * 24h, update - now};
}

bool canStrider() {
    return platform().clock().now() < kStriderEventEnd.localSinceEpoch();
}

std::string stamp(const DateTime& time) {
    return fmt::format("{}_{}_{}_{}_{}_{}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

}  // namespace brakkon::DateUtil
