/*
 * Puts the shop's price list together from a fixed table and from the catalogue, whose tanks and
 * skins get their prices by arithmetic on their ids. A new tank or skin in the catalogue is
 * therefore priced and listed without a change here. The gem products are a table of their own,
 * handed out as a view, and the cost of a tank upgrade is a formula rather than a row.
 */
#include "sandbox/store/Prices.h"

namespace brakkon::sandbox {
namespace {

using enum GoodsType;

// The client has the indexes from 20 up built in, and the prices of all but 39 and the buffs.
constexpr Goods kFixedGoods[] = {
    {.index = 1, .type = Coins, .amount = 5000, .gems = 10},
    {.index = 2, .type = Coins, .amount = 16000, .gems = 30},
    {.index = 3, .type = Coins, .amount = 28000, .gems = 50, .mark = Mark::Hot},
    {.index = 4, .type = Coins, .amount = 60000, .gems = 100},
    {.index = 5, .type = Coins, .amount = 200000, .gems = 300},
    {.index = 6, .type = Energy, .amount = 5, .gems = 5},
    {.index = 7, .type = Energy, .amount = 12, .gems = 10},
    {.index = 8, .type = Energy, .amount = 40, .gems = 30, .mark = Mark::Hot},
    {.index = 9, .type = Energy, .amount = 70, .gems = 50},
    {.index = 10, .type = Energy, .amount = 150, .gems = 100},
    {.index = 20, .type = StreakDefence, .amount = 3, .coins = 2000},
    {.index = 21, .type = StreakDefence, .amount = 5, .coins = 5000},
    {.index = 22, .type = StreakDefence, .amount = 10, .coins = 10000},
    {.index = 23, .type = StreakDefence, .amount = 20, .coins = 18000},
    {.index = 25, .type = StreakStart, .amount = 3, .coins = 3000},
    {.index = 26, .type = StreakStart, .amount = 5, .coins = 6000},
    {.index = 27, .type = StreakStart, .amount = 10, .coins = 11000},
    {.index = 28, .type = StreakStart, .amount = 20, .coins = 19000},
    {.index = 38, .type = FriendTank, .coins = 2000},
    {.index = 39, .type = Enchant, .coins = 1500},
    {.index = 41, .type = SupportTank, .coins = 2000},
    {.index = 60, .type = GoodsType::Buff, .coins = 600},
    {.index = 61, .type = GoodsType::Buff, .coins = 600},
    {.index = 62, .type = GoodsType::Buff, .coins = 400},
    {.index = 63, .type = GoodsType::Buff, .coins = 400},
    {.index = 64, .type = GoodsType::Buff, .coins = 500},
    {.index = 65, .type = GoodsType::Buff, .coins = 300},
    {.index = 66, .type = GoodsType::Buff, .coins = 800},
    {.index = 70, .type = GoodsType::Buff, .coins = 500},
};

// The last field is left out for the ordinary products and so is false. A gem gets cheaper with
// size, from 100 won (1000 for 10) to about 71 (50000 for 700).
constexpr Product kProducts[] = {
    {1, "gem_10", "보석 10개", 1000, 10},
    {2, "gem_55", "보석 55개", 5000, 55},
    {3, "gem_120", "보석 120개", 10000, 120},
    {4, "gem_390", "보석 390개", 30000, 390},
    {5, "gem_700", "보석 700개", 50000, 700},
    {11, "gem_bonus_1", "Bonus1 보석 100개", 5500, 100, true},
    {12, "gem_bonus_2", "Bonus2 보석 1200개", 55000, 1200, true},
};

// Tanks, skins and the fixed goods share one range of indexes. The table above ends at 70, tank 13
// becomes 113, and a skin keeps its id as it is, so new ids must not meet an index in use, 299
// included.
constexpr int kTankGoodsBase = 100;
constexpr int kOwnLookGoods = 299;

Goods tankGoods(int id) {
    // The fourth and fifth tank of each race is a special one.
    const bool isSpecial = id % 10 >= 3;
    return {.index = kTankGoodsBase + id,
            .type = Tank,
            .item = id,
            .gems = isSpecial ? 120 : 40,
            .mark = isSpecial ? Mark::New : Mark::None};
}

// The remainder by 3 picks the currency, so that one of the two prices is 0: 303 costs 15000
// coins, 301 costs 30 gems and 302 costs 60.
Goods skinGoods(int id) {
    const bool isForCoins = id % 3 == 0;
    return {.index = id,
            .type = Skin,
            .item = id,
            .gems = isForCoins ? 0 : 30 * (id % 3),
            .coins = isForCoins ? 15000 : 0};
}

}  // namespace

std::vector<Goods> listGoods(const Catalogue& catalogue) {
    std::vector<Goods> goods(std::begin(kFixedGoods), std::end(kFixedGoods));
    for (const TankModel& model : catalogue.models) {
        // The default support tank is not for sale.
        if (model.id != kDefaultSupportTank) goods.push_back(tankGoods(model.id));
    }
    // The index differs from the item here: 299 is what is bought, 9999 is the skin it stands for.
    goods.push_back({.index = kOwnLookGoods, .type = Skin, .item = kOwnLook, .coins = 10000});
    for (const int id : catalogue.skins) goods.push_back(skinGoods(id));
    return goods;
}

// The view is of a constant array, so it stays valid for as long as the program runs.
std::span<const Product> products() {
    return kProducts;
}

// Level 0 costs 300, level 10 costs 300 + 2000 + 2000 = 4300, and level 29, the last step, costs
// 22920.
int upgradeCost(int level) {
    return level < kTopUpgradeLevel ? 300 + 200 * level + 20 * level * level : 0;
}

}  // namespace brakkon::sandbox
