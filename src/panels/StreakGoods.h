// The win streaks that coins can buy: a defence keeps a streak that was just lost, a continue starts one.
#pragma once

#include <array>

namespace brakkon {

struct StreakGoods {
    int level;
    int price;
    int goodsIndex;
};

using StreakTable = std::array<StreakGoods, 4>;

inline constexpr StreakTable kDefenceGoods{{{3, 2000, 20}, {5, 5000, 21}, {10, 10000, 22}, {20, 18000, 23}}};
inline constexpr StreakTable kContinueGoods{{{3, 3000, 25}, {5, 6000, 26}, {10, 11000, 27}, {20, 19000, 28}}};

// The highest defence that the streak reaches, and at least the first.
constexpr StreakGoods defenceFor(int streak) {
    StreakGoods found = kDefenceGoods.front();
    for (const StreakGoods& goods : kDefenceGoods) {
        if (goods.level <= streak) found = goods;
    }
    return found;
}

}  // namespace brakkon
