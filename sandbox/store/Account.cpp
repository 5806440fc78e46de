/*
 * Keeps one member's possessions and progress within the rules: item slots, coins, energy and the
 * weekly league. Everything works on the fields of an Account in memory; storing it is left to the
 * caller. The time comes in as an argument, so energy and week can be brought up to date together
 * for one instant.
 */
#include "sandbox/store/Account.h"

#include <algorithm>
#include <array>

#include <fmt/chrono.h>

#include "sandbox/core/Refusal.h"
#include "sandbox/core/Search.h"

namespace brakkon::sandbox {
namespace {

constexpr std::array kItemFields{&OwnedTank::item1, &OwnedTank::item2, &OwnedTank::item3, &OwnedTank::item4};

constexpr int kMostCoins = 99'999'999;
constexpr int kPromotionPointsPerLeague = 1000;
constexpr int kRewardPerLeague = 1000;

// The ranking's week begins on Thursday, local time, which is also the day on which 1970 began.
int weekOf(Millis instant) {
    const Millis offset = fmt::localtime(std::time_t{instant / kSecond}).tm_gmtoff * kSecond;
    return static_cast<int>((instant + offset) / (7 * kDay));
}

}  // namespace

int& OwnedTank::item(int slot) {
    return this->*kItemFields.at(slot - 1);
}

int OwnedTank::item(int slot) const {
    return this->*kItemFields.at(slot - 1);
}

OwnedTank& Account::tank(int id) {
    return required(findBy(tanks, &OwnedTank::id, id), Code::TankNotOwned);
}

const OwnedTank& Account::mainTank() const {
    return required(findBy(tanks, &OwnedTank::id, tankId), Code::TankNotOwned);
}

OwnedSkin Account::skinOn(int id) const {
    const OwnedSkin* skin = findBy(skins, &OwnedSkin::tankId, id);
    return skin ? *skin : OwnedSkin{};
}

void Account::addCoins(int amount) {
    coins = std::min(coins + amount, kMostCoins);
}

void Account::spendEnergy(Millis now) {
    // The clock starts only when energy leaves its maximum. A refill already under way keeps its
    // time.
    if (energy >= kMaxEnergy) energyAt = now + kEnergyRefill;
    energy = std::max(energy - 1, 0);
}

void Account::refillEnergy(Millis now) {
    // Steps through each refill that has fallen due: with energy 2 and energyAt 12 minutes ago,
    // two units come and the next is 8 minutes ahead.
    for (; energy < kMaxEnergy && energyAt <= now; energyAt += kEnergyRefill) ++energy;
    if (energy >= kMaxEnergy) energyAt = now + kEnergyRefill;
}

void Account::closeWeek(Millis now) {
    const int weeksPassed = weekOf(now) - week;
    if (weeksPassed <= 0 || isResident) return;
    if (points > 0) {
        // The reward is reckoned before promotion: league 2 with 2100 points earns 2000 coins,
        // then becomes league 3.
        leagueReward = league * kRewardPerLeague;
        if (points >= league * kPromotionPointsPerLeague) league = std::min(league + 1, kTopLeague);
    } else if (league > 1) {
        --league;
    }
    oldPoints = points;
    points = 0;
    week += weeksPassed;
}

}  // namespace brakkon::sandbox
