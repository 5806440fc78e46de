// What is for sale and what it costs.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "sandbox/store/Catalogue.h"

namespace brakkon::sandbox {

enum class GoodsType {
    Coins = 1,
    Energy = 2,
    Tank = 3,
    Skin = 4,
    Enchant = 6,
    FriendTank = 7,
    SupportTank = 10,
    StreakDefence = 11,
    StreakStart = 12,
    Buff = 13
};

// The goods that a join request may name.
enum class Buff {
    MainAttack = 60,
    MainHp = 61,
    SupportAttack = 62,
    SupportHp = 63,
    MainDefence = 64,
    SupportDefence = 65,
    CheaperItems = 66,
    DoubleCoins = 70
};

enum class Mark { None, Hot, New, Sale, Event };

struct Goods {
    int index = 0;
    GoodsType type{};
    // The tank or the skin.
    int item = 0;
    // The coins, the energy or the streak.
    int amount = 1;
    int gems = 0;
    int coins = 0;
    Mark mark = Mark::None;
};

// Gems for (pretend) money.
struct Product {
    int id;
    const char* code;
    const char* name;
    int won;
    int gems;
    // Either of the two monthly offers, once a month.
    bool isMonthly = false;
};

// The skin that is a tank's own upgraded look.
constexpr int kOwnLook = 9999;
constexpr int kTopUpgradeLevel = 30;

std::vector<Goods> listGoods(const Catalogue& catalogue);
std::span<const Product> products();
// Coins for the step from that level; 0 at the top.
int upgradeCost(int level);

}  // namespace brakkon::sandbox
