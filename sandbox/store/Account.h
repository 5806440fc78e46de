// All that the services remember about one member, and the rules that keep it in order.
#pragma once

#include <string>
#include <vector>

#include "sandbox/core/Scheduler.h"

namespace brakkon::sandbox {

constexpr int kDefaultSupportTank = 100;
constexpr int kItemSlots = 4;
constexpr int kMaxEnergy = 5;
constexpr Millis kEnergyRefill = 10 * kMinute;
constexpr int kTopLeague = 5;

struct OwnedTank {
    int level() const { return attackLevel + hpLevel; }
    // Slots count from 1.
    int& item(int slot);
    int item(int slot) const;

    int id = 0;
    int attackLevel = 0;
    int hpLevel = 0;
    int item1 = 0;
    int item2 = 0;
    int item3 = 0;
    int item4 = 0;
    Millis boughtAt = 0;
    // When it may serve as the support tank again.
    Millis restedAt = 0;
};

struct OwnedSkin {
    // Per cent more attack, hit points and defence.
    int attackBonus() const { return enchant / 1000000 % 100; }
    int hpBonus() const { return enchant / 1000 % 100; }
    int defenceBonus() const { return enchant % 100; }

    int seq = 0;
    int id = 0;
    // The tank that wears it, or 0.
    int tankId = 0;
    int enchant = 0;
};

struct Friendship {
    int friendWid = 0;
    // When the next gift may be sent, and when the friend's tank may be borrowed again.
    Millis giftAt = 0;
    Millis tankAt = 0;
    // A gift went to this friend while idle, and its reward has not been fetched.
    bool isRewardDue = false;
};

// One unit of energy in the mailbox.
struct Gift {
    int seq = 0;
    int senderWid = 0;
    Millis sentAt = 0;
};

struct Invitation {
    std::string messengerId;
};

struct Order {
    int sid = 0;
    int productId = 0;
    // The store's name for it, once it has been credited.
    std::string orderId;
    Millis creditedAt = 0;
};

struct Account {
    // A member has no profile until the first set-up is done.
    bool hasProfile() const { return !tanks.empty(); }
    bool isIdle() const { return points == 0 && oldPoints == 0; }

    // Both throw a Refusal for a tank that is not owned.
    OwnedTank& tank(int id);
    const OwnedTank& mainTank() const;
    // All zero when the tank wears none.
    OwnedSkin skinOn(int id) const;

    void addCoins(int amount);
    void spendEnergy(Millis now);
    void refillEnergy(Millis now);
    // Settles the league once a week is over.
    void closeWeek(Millis now);

    int wid = 0;
    std::string messengerId;
    bool isLeaving = false;
    bool needsDeviceUpdate = false;
    // Played by the computer.
    bool isResident = false;

    std::string nickname;
    // "o" (show) or "x" (hide), then the address.
    std::string picture;
    int avatar = 0;
    Millis registeredAt = 0;
    int tankId = 0;
    int subTankId = kDefaultSupportTank;

    int coins = 0;
    int gems = 0;
    int energy = 0;
    // When the next unit comes; of no meaning while the energy is full.
    Millis energyAt = 0;

    int league = 0;
    // The best score of this week and of the last.
    int points = 0;
    int oldPoints = 0;
    int week = 0;
    // Coins for last week's league that have yet to be announced and paid.
    int leagueReward = 0;

    int wins = 0;
    int streak = 0;
    // What the last loss ended, for as long as it can be bought back.
    int lostStreak = 0;
    // Paid for in the shop and not yet applied by the game server.
    int streakGoods = 0;

    bool deniesGifts = false;
    bool hasReviewed = false;
    int idleGifts = 0;
    // The last number given to a skin, a gift or an order.
    int lastSeq = 0;

    std::vector<OwnedTank> tanks;
    std::vector<OwnedSkin> skins;
    std::vector<Friendship> friends;
    std::vector<Gift> gifts;
    std::vector<Invitation> invitations;
    std::vector<Order> orders;
};

}  // namespace brakkon::sandbox
