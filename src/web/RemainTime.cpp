/*
 * Works out what is left of a countdown afresh on each call, from the seconds given and the
 * wall-clock second of construction.
 */
#include "web/RemainTime.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/Platform.h"

namespace brakkon {
namespace {

std::uint32_t wallSeconds() {
    return static_cast<std::uint32_t>(platform().clock().now() / 1s);
}

}  // namespace

RemainTime::RemainTime(int seconds)
    : remainSec(static_cast<std::uint32_t>(seconds)), timeStamp(wallSeconds()) {}

int RemainTime::remainRealTime() const {
    // The unsigned subtraction wraps and the cast brings the sign back: 10 seconds with 15 elapsed
    // give -5.
    return static_cast<int>(remainSec - (wallSeconds() - timeStamp));
}

RemainTime::Time<int> RemainTime::now() const {
    const int seconds = std::max(remainRealTime(), 0);
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

RemainTime::Time<std::string> RemainTime::szNow() const {
    const auto [h, m, s] = now();
    return {fmt::format("{:02}", h), fmt::format("{:02}", m), fmt::format("{:02}", s)};
}

// Smaller units are dropped, not rounded: 7,199 seconds give "h" and "1".
RemainTime::LargestUnit RemainTime::simpleNow() const {
    const auto [h, m, s] = now();
    if (h != 0) return {"h", std::to_string(h)};
    if (m != 0) return {"m", std::to_string(m)};
    return {"s", std::to_string(s)};
}

}  // namespace brakkon
