// Goods for coins and gems.

#include "sandbox/services/Call.h"
#include "sandbox/services/Enrolment.h"

namespace brakkon::sandbox {
namespace {

constexpr int kMostEnergy = 9999;

// The cheapest defence, which bears the number 3, also covers a streak of 2.
bool isDefenceFor(const World& world, const Goods& goods, int lostStreak) {
    const Goods* fitting = nullptr;
    for (const Goods& other : world.goods) {
        if (other.type == GoodsType::StreakDefence && (!fitting || other.amount <= lostStreak))
            fitting = &other;
    }
    return lostStreak >= 2 && fitting == &goods;
}

void deliverStreak(const World& world, Account& account, const Goods& goods) {
    // This code tells the client to go on to the game server, so a repeated request is not paid twice.
    require(account.streakGoods != goods.index, Code::AlreadyBought);
    const bool isOfUse = goods.type == GoodsType::StreakDefence
                             ? isDefenceFor(world, goods, account.lostStreak)
                             : account.streak < goods.amount;
    require(isOfUse, Code::Failed);
    account.streakGoods = goods.index;
}

void deliver(Call& call, Account& account, const Goods& goods) {
    switch (goods.type) {
        case GoodsType::Coins:
            return account.addCoins(goods.amount);
        case GoodsType::Energy:
            account.energy += goods.amount;
            return require(account.energy <= kMostEnergy, Code::Failed);
        case GoodsType::Tank:
            return giveTank(call.world, account, goods.item);
        case GoodsType::Skin:
            return giveSkin(call.world, account, goods.item);
        case GoodsType::Enchant:
            required(findBy(account.skins, &OwnedSkin::seq, call.number("e")), Code::NotFound).enchant =
                drawEnchant(call.world.dice);
            return;
        case GoodsType::FriendTank:
            required(findBy(account.friends, &Friendship::friendWid, call.number("e")), Code::NoMember)
                .tankAt = 0;
            return;
        case GoodsType::SupportTank:
            account.tank(call.number("e")).restedAt = 0;
            return;
        case GoodsType::StreakDefence:
        case GoodsType::StreakStart:
            return deliverStreak(call.world, account, goods);
        case GoodsType::Buff:
            // Paid for at the start of a match.
            throw Refusal{Code::Failed};
    }
}

Fields buy(Call& call) {
    Account& account = call.caller();
    require(account.messengerId == call.text("kid"), Code::NoMember);
    const Goods& goods = call.goods();
    deliver(call, account, goods);
    account.coins -= goods.coins;
    account.gems -= goods.gems;
    require(account.coins >= 0, Code::CoinsShort);
    require(account.gems >= 0, Code::GemsShort);
    return {{"GoodsIndex", goods.index},
            {"Type", static_cast<int>(goods.type)},
            {"Balance", account.gems},
            {"GameBalance", account.coins},
            {"ErrorMsg", ""}};
}

Fields goodsList(Call& call) {
    return {{"goods", rowsOf(call.world.goods, describeGoods)}};
}

constexpr Operation kOperations[] = {{"goodslist", goodsList}, {"buygoods", buy}};

}  // namespace

std::span<const Operation> shopOperations() {
    return kOperations;
}

}  // namespace brakkon::sandbox
