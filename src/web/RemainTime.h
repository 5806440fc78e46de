// A countdown of whole seconds against the wall clock. It never stops and tells nobody: its users poll it.
#pragma once

#include <cstdint>
#include <string>

namespace brakkon {

class RemainTime {
public:
    template <class T>
    struct Time {
        T h;
        T m;
        T s;

        friend bool operator==(const Time&, const Time&) = default;
    };

    struct LargestUnit {
        // "h", "m" or "s".
        std::string t;
        std::string value;
    };

    explicit RemainTime(int seconds);

    // Below 0 after the deadline.
    int remainRealTime() const;

    // The views stop at zero. Days count as 24 hours each.
    Time<int> now() const;
    // With at least two digits each.
    Time<std::string> szNow() const;
    LargestUnit simpleNow() const;

private:
    std::uint32_t remainSec;
    std::uint32_t timeStamp;
};

}  // namespace brakkon
