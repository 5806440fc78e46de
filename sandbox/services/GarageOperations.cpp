// The tanks and skins that a player owns, and what is fitted to them.

#include "sandbox/services/Call.h"

namespace brakkon::sandbox {
namespace {

// These numbers go out as UpgradeType and come back as "t", so their order must stay as it is.
enum Upgrade { kAttack, kHitPoints };

Fields describeOwned(Call& call, const OwnedTank& tank) {
    return describeTank(call.caller(), tank) +
           Fields{{"NextUseFriendTank", 0},
                  {"UseSubTankTime", call.world.scheduler.secondsUntil(tank.restedAt)},
                  {"RegDate", dateText(tank.boughtAt)}};
}

Fields tankList(Call& call) {
    return {{"tanks",
             rowsOf(call.caller().tanks, [&](const OwnedTank& tank) { return describeOwned(call, tank); })}};
}

Fields tankInfo(Call& call) {
    // The parameter "gid" is a number in the shop's list, not a tank's id; the goods' item
    // supplies that.
    return describeOwned(call, call.caller().tank(call.goods().item));
}

Fields upgradePrices(Call&) {
    std::vector<JsonValue> rows;
    for (const int type : {kAttack, kHitPoints}) {
        // The top level is listed as well, although upgrade refuses to go beyond it. Both types
        // cost the same at the same level.
        for (int level = 0; level <= kTopUpgradeLevel; ++level) {
            rows.push_back(JsonValue::object(
                {{"UpgradeType", type}, {"Level", level}, {"NextCost", upgradeCost(level)}}));
        }
    }
    return {{"info", JsonValue::array(rows)}};
}

Fields upgrade(Call& call) {
    Account& account = call.caller();
    require(account.messengerId == call.text("kid"), Code::NoMember);
    OwnedTank& tank = account.tank(call.number("tid"));
    const int type = call.number("t");
    require(type == kAttack || type == kHitPoints, Code::MissingParameter);
    // A reference into the tank, so raising it below changes the account's copy and shows in the
    // answer.
    int& level = type == kAttack ? tank.attackLevel : tank.hpLevel;
    require(level < kTopUpgradeLevel, Code::Failed);
    require(account.coins >= upgradeCost(level), Code::UpgradeCoinsShort);
    // The price is that of the level being left: from level 3 the player pays upgradeCost(3) and
    // arrives at 4. It is the same amount that the line above checked against the purse, so the
    // coins cannot go below zero.
    account.coins -= upgradeCost(level++);
    return {{"TankId", tank.id},
            {"TankAttackLv", tank.attackLevel},
            {"TankHPLv", tank.hpLevel},
            {"HasGameMoney", account.coins}};
}

Fields changeTank(Call& call) {
    Account& account = call.caller();
    account.tankId = account.tank(call.number("tid")).id;
    // If the new main tank was the support tank until now, the default takes over that place.
    if (account.subTankId == account.tankId) account.subTankId = kDefaultSupportTank;
    return {{"TankId", account.tankId}};
}

Fields setSupportTank(Call& call) {
    Account& account = call.caller();
    const int id = call.number("stid");
    require(id != account.tankId, Code::IsMainTank);
    // The default support tank can be chosen without owning it; another id is looked up among the
    // player's tanks.
    account.subTankId = id == kDefaultSupportTank ? id : account.tank(id).id;
    return {};
}

Fields equipItem(Call& call) {
    const Catalogue& catalogue = call.world.catalogue;
    OwnedTank& tank = call.caller().tank(call.number("tid"));
    const Item& item = required(findBy(catalogue.items, &Item::index, call.number("i")), Code::NotFound);
    // The slot that the client names must be the item's own. Whether the item fits depends on the
    // tank's model and its present level.
    require(item.slot == call.number("n") && item.fits(catalogue.model(tank.id), tank.level()),
            Code::ItemNotUsable);
    // Overwrites what was in the slot. Nothing is paid or used up here.
    tank.item(item.slot) = item.index;
    return {{"TankId", tank.id}, {"SlotNum", item.slot}, {"GameItemIndex", item.index}};
}

Fields describeSkin(const OwnedSkin& skin) {
    return {{"ItemIndex", skin.id},
            {"InvenSeq", skin.seq},
            {"EquipTank", skin.tankId},
            {"Enchant", skin.enchant}};
}

Fields skinInfo(Call& call) {
    const Goods& goods = call.goods();
    // Found by the skin's id, through the goods; enchantInfo finds the same kind of row by its
    // number in the inventory.
    const OwnedSkin& skin = required(findBy(call.caller().skins, &OwnedSkin::id, goods.item), Code::NotFound);
    return describeSkin(skin) + Fields{{"GoodsIndex", goods.index}};
}

Fields enchantInfo(Call& call) {
    return describeSkin(
        required(findBy(call.caller().skins, &OwnedSkin::seq, call.number("s")), Code::NotFound));
}

Fields inventory(Call& call) {
    // A copy, so that dropping the other goods leaves the shared list whole.
    std::vector<Goods> skins = call.world.goods;
    std::erase_if(skins, [](const Goods& goods) { return goods.type != GoodsType::Skin; });
    return {{"inventory", rowsOf(skins, [&](const Goods& goods) {
                 const OwnedSkin* owned = findBy(call.caller().skins, &OwnedSkin::id, goods.item);
                 // A skin that is not owned is described by an otherwise blank entry that has just
                 // the id. ItemIndex comes from both halves and is the same number in each.
                 return describeGoods(goods) + describeSkin(owned ? *owned : OwnedSkin{.id = goods.item});
             })}};
}

Fields describeChange(const std::string& prefix, const OwnedSkin& skin) {
    return {
        {prefix + "InvenSeq", skin.seq}, {prefix + "ItemIndex", skin.id}, {prefix + "Enchant", skin.enchant}};
}

// Entry 0 takes a skin off. The client asks for that on the main tank, whichever tank wears the skin.
Fields equipSkin(Call& call) {
    Account& account = call.caller();
    const int tankId = account.tank(call.number("tid")).id;
    require(call.number("n") == 1, Code::NotFound);
    OwnedSkin& skin = required(findBy(account.skins, &OwnedSkin::id, call.number("i")), Code::NotFound);
    // 0 takes the skin off. Any other value must be this skin's own number in the inventory.
    const int seq = call.number("s");
    require(seq == 0 || seq == skin.seq, Code::NotFound);

    // The skin comes off its former tank first, in either case. This way, putting it on the tank
    // that already wears it does not report it as released too.
    const int formerWearer = std::exchange(skin.tankId, 0);
    OwnedSkin released = skin;
    if (seq != 0) {
        released = account.skinOn(tankId);
        // The skin worn until now must come off before the new one goes on, or two skins would
        // name the same tank.
        if (OwnedSkin* worn = findBy(account.skins, &OwnedSkin::tankId, tankId)) worn->tankId = 0;
        skin.tankId = tankId;
    }
    // Moving a skin from tank 3 to tank 7 reports 3 as snatched, the moved skin under Equip and
    // the one that tank 7 wore before under Release. When a skin is taken off, Release names that
    // skin, and Equip shows what the tank in "tid" wears afterwards.
    return Fields{{"TankId", tankId},
                  {"TankSlotNum", 0},
                  {"SnatchedTankId", formerWearer == tankId ? 0 : formerWearer}} +
           describeChange("Equip", account.skinOn(tankId)) + describeChange("Release", released);
}

constexpr Operation kOperations[] = {
    {"tanklist", tankList},       {"tankinfo", tankInfo},       {"tankupgradeInfo", upgradePrices},
    {"tankupgrade", upgrade},     {"changetank", changeTank},   {"setsubtank", setSupportTank},
    {"setitemequip", equipItem},  {"InventoryInfo", inventory}, {"decoinfo", skinInfo},
    {"enchantinfo", enchantInfo}, {"setdecoequip", equipSkin},
};

}  // namespace

// Points into the static table above, which lasts as long as the program.
std::span<const Operation> garageOperations() {
    return kOperations;
}

}  // namespace brakkon::sandbox
