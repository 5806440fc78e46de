// The lobby's calendar rules. Moments are milliseconds since 1970.
#pragma once

#include <string>

#include "platform/Clock.h"

namespace brakkon::DateUtil {

struct RankUpdate {
    Millis updateDay;
    Millis lastUpdateDay;
    Millis remainTime;
};

// The weekly ranking is reset every Thursday at midnight, local time.
RankUpdate getRakUpdtDay();

// Whether the event that gives tank 43 away is still running.
bool canStrider();

// "2013_3_7_9_5_3", as the web service and the game log write a moment.
std::string stamp(const DateTime& time);

}  // namespace brakkon::DateUtil
