/*
 * Entry runs in two steps that share one request. of() works on a copy of the stored account,
 * checks it, picks the tanks and writes back into the request which support was granted. pay()
 * later reads that request to decide what to charge and which tank must rest, this time on the
 * stored account.
 */
#include "sandbox/match/Entrant.h"

#include <algorithm>
#include <cstdlib>

#include "sandbox/core/Refusal.h"
#include "sandbox/core/Search.h"

namespace brakkon::sandbox {
namespace {

constexpr int kDefaultSupportLevel = 5;
constexpr Millis kOwnTankRest = 10 * kMinute;
constexpr Millis kFriendTankRest = kHour;

EnteredTank entered(const Account& owner, const OwnedTank& tank) {
    return {tank, owner.skinOn(tank.id)};
}

// Refuses an unknown index, goods that are not a buff, and a buff listed twice: {3, 3} throws
// instead of costing double. An empty list costs 0.
int priceOfBuffs(const World& world, const std::vector<int>& buffs) {
    int price = 0;
    for (const int index : buffs) {
        const Goods* goods = findBy(world.goods, &Goods::index, index);
        require(goods && goods->type == GoodsType::Buff && std::ranges::count(buffs, index) == 1,
                Code::CannotEnter);
        price += goods->coins;
    }
    return price;
}

// Leaves in the request what was granted.
EnteredTank chooseSupport(World& world, Account& account, JoinRequest& request) {
    // A friend's tank that is still resting leads straight to the default tank; a support tank
    // named in the same request is not tried.
    if (request.lenderWid != 0) {
        const Friendship& tie =
            required(findBy(account.friends, &Friendship::friendWid, request.lenderWid), Code::NoSupportTank);
        const Account lender = world.accounts.player(tie.friendWid);
        if (tie.tankAt <= world.now()) return entered(lender, lender.mainTank());
    } else if (request.supportTank != kDefaultSupportTank && request.supportTank != account.tankId) {
        const OwnedTank& tank =
            required(findBy(account.tanks, &OwnedTank::id, request.supportTank), Code::NoSupportTank);
        if (tank.restedAt <= world.now()) return entered(account, tank);
    }
    // Both fields are reset so that pay() does not renew the rest of a tank that was not granted.
    request.lenderWid = 0;
    request.supportTank = kDefaultSupportTank;
    return {world.catalogue.outfit(kDefaultSupportTank, kDefaultSupportLevel, kDefaultSupportLevel)};
}

}  // namespace

Entrant Entrant::of(World& world, int wid, JoinRequest wish) {
    Account account = world.accounts.player(wid);
    require(account.isResident || account.energy > 0, Code::EnergyShort);
    require(account.coins >= priceOfBuffs(world, wish.buffs), Code::CoinsShort);
    // Changes only the copy, so the choice holds for this entrant and is not stored here.
    if (wish.mainTank != 0) account.tankId = wish.mainTank;
    const EnteredTank mainTank = entered(account, account.mainTank());
    const EnteredTank supportTank = chooseSupport(world, account, wish);
    return {std::move(account), std::move(wish), mainTank, supportTank};
}

Entrant Entrant::rivalFor(World& world, const Entrant& player, Dice& dice) {
    // One of those whose league is nearest the player's.
    const auto distance = [&](const Person& person) {
        return std::abs(person.standing.league - player.account.league);
    };
    std::vector<Person> rivals = people();
    std::erase_if(rivals, [](const Person& person) { return person.role != Person::Role::Rival; });
    // With the player in league 5 and rivals in 3, 4 and 6, the nearest distance is 1, and the
    // dice choose between 4 and 6. At least one rival must exist, because the minimum is
    // dereferenced.
    const int nearest = distance(*std::ranges::min_element(rivals, {}, distance));
    std::erase_if(rivals, [&](const Person& person) { return distance(person) != nearest; });
    Entrant rival = of(world, world.accounts.enrol(dice.pick(rivals).id).wid);
    // Only the entered tank gets the player's two levels; its id and skin stay the rival's.
    rival.main = {world.catalogue.outfit(rival.main.id, player.main.attackLevel, player.main.hpLevel),
                  rival.main.skin};
    return rival;
}

void Entrant::pay(World& world) const {
    if (account.isResident) return;
    world.accounts.change(account.wid, [&](Account& payer) {
        payer.spendEnergy(world.now());
        // The balance may have fallen since entry: 50 coins against a price of 80 leave 0, not
        // -30.
        payer.coins = std::max(payer.coins - priceOfBuffs(world, request.buffs), 0);
        // The lender is looked up first, so a borrowed tank never puts the player's own to rest.
        if (Friendship* tie = findBy(payer.friends, &Friendship::friendWid, request.lenderWid)) {
            tie->tankAt = world.now() + kFriendTankRest;
        } else if (OwnedTank* tank = findBy(payer.tanks, &OwnedTank::id, request.supportTank)) {
            tank->restedAt = world.now() + kOwnTankRest;
        }
    });
}

}  // namespace brakkon::sandbox
