#include "sandbox/services/Ranking.h"

#include <algorithm>

namespace brakkon::sandbox {

std::vector<Account> ranking(World& world, int Account::*points) {
    std::vector<Account> table = world.accounts.players();
    std::ranges::stable_sort(table, std::greater{}, points);
    return table;
}

int rankPercentage(World& world, const Account& account, int Account::*points) {
    const std::vector<Account> table = ranking(world, points);
    const auto place = std::ranges::find(table, account.wid, &Account::wid) - table.begin() + 1;
    return static_cast<int>(std::max<std::ptrdiff_t>(place * 100 / std::ssize(table), 1));
}

}  // namespace brakkon::sandbox
