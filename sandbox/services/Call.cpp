/*
 * Reads and checks the parameters of one web call, and builds the pieces that several answers
 * share. The caller's account is fetched once into a copy that belongs to the call. Operations
 * change that copy, and nothing of it reaches the store until commit, which overwrites the stored
 * account with it.
 */
#include "sandbox/services/Call.h"

#include <fmt/chrono.h>

#include "base/Text.h"

namespace brakkon::sandbox {

int Call::number(const char* name) const {
    const JsonValue value = parameters_[name];
    // A fraction is refused because it equals no whole number: 2.5 is not 2. Empty text is refused
    // outright, whatever number it would convert to.
    require(!text(name).empty() && value.toNumber() == value.toInt(), Code::MissingParameter);
    return value.toInt();
}

std::string Call::text(const char* name) const {
    const JsonValue value = parameters_[name];
    require(value.isText() || value.isNumber(), Code::MissingParameter);
    return value.toText();
}

std::vector<std::string> Call::list(const char* name) const {
    std::vector<std::string> pieces = split(text(name), ",");
    // "3,,7," gives "3" and "7", and an empty text gives an empty list. A missing parameter is
    // still refused by text.
    std::erase(pieces, "");
    return pieces;
}

const Goods& Call::goods() const {
    return required(findBy(world.goods, &Goods::index, number("gid")), Code::NotFound);
}

Account& Call::caller(const char* name) {
    // The name matters only the first time; later calls return the same account whatever name they
    // give. An operation whose caller is not in "wid" must therefore name the parameter first.
    if (!caller_) caller_ = world.accounts.player(number(name));
    return *caller_;
}

void Call::commit() {
    if (caller_) world.accounts.save(*caller_);
}

// Appends without comparing keys, so a key present on both sides appears twice.
Fields operator+(Fields fields, const Fields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

Fields describePlayer(const Account& account) {
    return Fields{{"Wid", account.wid},           {"KakaoId", account.messengerId},
                  {"UserNick", account.nickname}, {"ImgUrl", account.picture},
                  {"Avatar", account.avatar},     {"LeagueType", account.league}} +
           describeTank(account, account.mainTank());
}

Fields describeTank(const Account& owner, const OwnedTank& tank) {
    const OwnedSkin skin = owner.skinOn(tank.id);
    return {{"TankId", tank.id},
            {"TankAttackLevel", tank.attackLevel},
            {"TankHPLevel", tank.hpLevel},
            {"Deco1Item", skin.id},
            {"Deco1Enchant", skin.enchant},
            {"Deco2Item", 0},
            {"Deco2Enchant", 0},
            {"GameItem1", tank.item1},
            {"GameItem2", tank.item2},
            {"GameItem3", tank.item3},
            {"GameItem4", tank.item4}};
}

Fields describeGoods(const Goods& goods) {
    return {{"GoodsIndex", goods.index},
            {"Type", static_cast<int>(goods.type)},
            {"ItemIndex", goods.item},
            {"Account", goods.amount},
            {"PriceCash", goods.gems},
            {"PriceCoin", goods.coins},
            {"PriceOriginal", goods.gems + goods.coins},
            {"Mark", static_cast<int>(goods.mark)}};
}

std::string dateText(Millis instant, const std::string& format) {
    // The format is put together at run time, hence fmt::runtime. Fractions of a second are cut
    // off: 0 gives "1970-01-01 00:00:00" in the default format.
    return fmt::format(fmt::runtime("{:" + format + "}"), fmt::gmtime(std::time_t{instant / kSecond}));
}

}  // namespace brakkon::sandbox
