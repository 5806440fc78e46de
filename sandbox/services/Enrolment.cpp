/*
 * Fills accounts with what their owners start with, and adds friends, tanks and skins later on.
 * The residents are written whole and saved here, inside one transaction. The other functions
 * change the account they are given only in memory and leave saving to the caller; just the other
 * side of a friendship is stored at once. Skins and gifts take their numbers from the account's
 * one running counter, lastSeq.
 */
#include "sandbox/services/Enrolment.h"

#include "sandbox/core/Refusal.h"
#include "sandbox/core/Search.h"

namespace brakkon::sandbox {
namespace {

constexpr int kFirstCoins = 50000;
constexpr int kFirstGems = 300;

void settle(World& world, const Person& person) {
    const Person::Standing& standing = person.standing;
    Account account = world.accounts.enrol(person.id);
    account.isResident = true;
    account.nickname = person.nickname;
    account.picture = "o" + world.portraitAddress(person);
    account.avatar = standing.avatar;
    account.tankId = standing.tankId;
    account.league = standing.league;
    account.points = standing.points;
    account.oldPoints = standing.oldPoints;
    account.deniesGifts = standing.deniesGifts;
    // Replaces whatever tanks the account had. The level is split evenly and rounded down: level 5
    // gives 2 for attack and 2 for hit points.
    account.tanks = {world.catalogue.outfit(standing.tankId, standing.level / 2, standing.level / 2)};
    account.skins.clear();
    if (standing.skin != 0)
        account.skins.push_back({.seq = 1, .id = standing.skin, .tankId = standing.tankId});
    account.gifts.clear();
    world.accounts.save(account);
    // The channel is kept in the world and not in the account, so saving the account does not
    // cover it.
    world.channels[account.wid] = standing.channel;
}

}  // namespace

void settleResidents(World& world) {
    world.accounts.transaction([&] {
        for (const Person& person : people()) {
            if (person.standing.tankId != 0) settle(world, person);
        }
    });
}

void openProfile(World& world, Account& account, int tankId) {
    account.registeredAt = world.now();
    account.coins = kFirstCoins;
    account.gems = kFirstGems;
    giveTank(world, account, tankId);
    for (const Person& person : people()) {
        if (person.role != Person::Role::Player && person.role != Person::Role::Friend) continue;
        const std::optional<Account> other = world.accounts.findByMessengerId(person.id);
        // Also passes over people who have no account yet or have not finished their profile.
        // Residents are found only once settleResidents has run.
        if (!other || !other->hasProfile()) continue;
        befriend(world, account, other->wid);
        // The list is no longer empty after the first gift, so only one resident gives one.
        if (other->isResident && account.gifts.empty())
            account.gifts.push_back({++account.lastSeq, other->wid, world.now()});
    }
}

// Also returns false for the account's own number. Each side is checked separately, so a tie known
// to one side only is completed without a duplicate.
bool befriend(World& world, Account& account, int otherWid) {
    if (otherWid == account.wid || findBy(account.friends, &Friendship::friendWid, otherWid)) return false;
    world.accounts.change(otherWid, [&](Account& other) {
        if (!findBy(other.friends, &Friendship::friendWid, account.wid))
            other.friends.push_back({account.wid});
    });
    account.friends.push_back({otherWid});
    return true;
}

// Refuses a tank that is already owned, before anything is changed.
void giveTank(World& world, Account& account, int tankId) {
    require(!findBy(account.tanks, &OwnedTank::id, tankId), Code::AlreadyBought);
    account.tanks.push_back(world.catalogue.outfit(tankId, 0, 0));
    account.tanks.back().boughtAt = world.now();
    // The client puts a new tank into the profile unasked.
    account.tankId = tankId;
}

void giveSkin(World& world, Account& account, int skinId) {
    require(!findBy(account.skins, &OwnedSkin::id, skinId), Code::AlreadyBought);
    account.skins.push_back({.seq = ++account.lastSeq, .id = skinId, .enchant = drawEnchant(world.dice)});
}

int drawEnchant(Dice& dice) {
    // Attack, hit points and defence; the hundred marks a percentage.
    std::array groups{100 + dice.between(1, 9), 100 + dice.between(1, 9), 100 + dice.between(1, 6)};
    // One of the three is dropped. 105, 0 and 103 become 105000103; when the first is dropped, 0,
    // 107 and 104 become 107104. The largest result, 109109000, fits an int.
    groups[dice.between(0, 2)] = 0;
    return (groups[0] * 1000 + groups[1]) * 1000 + groups[2];
}

}  // namespace brakkon::sandbox
