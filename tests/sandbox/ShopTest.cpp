/*
 * Tests the sandbox's shop through its HTTP calls: the lists, refused purchases, tanks, skins,
 * paid gems and the monthly offer. A payment takes three steps: order() opens an order and gives
 * its Sid, receiptFor() pays and gets a signed record, and report() hands in both to be credited.
 * The tests compare the answers' codes with the account as it stands afterwards, since a right
 * code alone would not show that nothing else changed.
 */
#include <map>

#include "SandboxFixture.h"
#include "base/Text.h"

namespace brakkon::test {
namespace {

class SandboxShop : public SandboxFixture {
protected:
    // Gives the answer's code, 0 for a purchase that went through. What extra means depends on the
    // goods: for goods 39 it is the InvenSeq of a skin.
    int buy(int goods, int extra = 0) { return codeOf("buygoods", {{"gid", goods}, {"e", extra}}); }

    JsonValue receiptFor(const JsonValue& product, const char* account = "1") {
        const JsonValue settings = services->settings(1);
        return JsonValue::parse(
            post("/messenger/purchase", {{"account", account},
                                         {"product", product["PGProductCode"].toText()},
                                         {"key", settings["paymentKey"].toText()},
                                         {"extensionKey", settings["paymentExtensionKey"].toText()}})
                .body);
    }

    JsonValue order(const JsonValue& product) {
        return call("checkrecharge", {{"pid", product["ProductId"]}})["Sid"];
    }

    // The record travels twice: three of its fields, renamed, enciphered as pdata, and its whole
    // text in the clear beside the signature. That text is passed on as it came, because writing
    // the parsed record out again could change the bytes that were signed.
    int report(const JsonValue& sid, const JsonValue& product, const JsonValue& receipt) {
        const JsonValue record = JsonValue::parse(receipt["record"].toText());
        const JsonValue copy = JsonValue::object(
            {{"oid", record["orderId"]}, {"pid", record["productId"]}, {"time", record["purchaseTime"]}});
        return call("recharge",
                    {{"sid", sid}, {"a", product["GameBalance"]}, {"r", product["RechargeAmount"]}},
                    {{"pdata", encrypt(copy.dump())},
                     {"gdata", receipt["record"].toText()},
                     {"s", receipt["signature"].toText()}})["ErrorCode"]
            .toInt();
    }
};

TEST_F(SandboxShop, TheListsHoldWhatThePagesRelyOn) {
    std::map<int, int> countOfType;
    std::map<int, JsonValue> byIndex;
    for (const JsonValue& goods : call("goodslist")["goods"].items()) {
        ++countOfType[goods["Type"].toInt()];
        // emplace refuses a key that is already there, so an index listed twice fails here.
        EXPECT_TRUE(byIndex.emplace(goods["GoodsIndex"].toInt(), goods).second);
    }
    EXPECT_EQ(countOfType[1], 5);
    EXPECT_EQ(countOfType[2], 5);
    EXPECT_EQ(countOfType[3], 15);
    EXPECT_EQ(byIndex[39]["Type"].toInt(), 6);
    for (const int buff : {60, 61, 62, 63, 64, 65, 66, 70}) EXPECT_GT(byIndex[buff]["PriceCoin"].toInt(), 0);
    EXPECT_EQ(call("rechargeinfo")["itemlist"].items().size(), 5U);
    EXPECT_EQ(call("InventoryInfo")["inventory"].items().at(0)["ItemIndex"].toInt(), 9999);
    EXPECT_EQ(call("tankupgradeInfo")["info"].items().back()["NextCost"].toInt(), 0);
}

TEST_F(SandboxShop, ARefusedPurchaseChangesNothing) {
    change([](Account& account) {
        account.coins = 100;
        account.gems = 4;
    });
    // All rows share one account, so a purchase that wrongly went through could also upset the
    // rows after it.
    const std::pair<int, int> goodsAndCodes[] = {{1, -403},  {6, -403},   {113, -403}, {299, 5301},
                                                 {25, 5301}, {110, 5306}, {20, -11},   {60, -11},
                                                 {39, -201}, {41, 5003},  {38, -10},   {7777, -201}};
    for (const auto& [goods, code] : goodsAndCodes) EXPECT_EQ(buy(goods), code) << goods;
    EXPECT_EQ(codeOf("tankupgrade", {{"tid", 10}, {"t", 0}}), 5010);
    const Account account = me();
    EXPECT_EQ(std::tuple(account.coins, account.gems, account.energy, account.streakGoods),
              std::tuple(100, 4, kMaxEnergy, 0));
    // One tank and no skin: anything handed out by a refused purchase would raise the sum.
    EXPECT_EQ(account.tanks.size() + account.skins.size(), 1U);
}

TEST_F(SandboxShop, ABoughtTankCanBeUpgradedEquippedAndChosen) {
    EXPECT_EQ(codeOf("changetank", {{"tid", 43}}), 5003);
    const int gems = me().gems;
    EXPECT_EQ(call("buygoods", {{"gid", 143}})["Balance"].toInt(), gems - 120);
    EXPECT_EQ(call("tankinfo", {{"gid", 143}})["TankId"].toInt(), 43);

    const auto equip = [&](int item, int slot) {
        return codeOf("setitemequip", {{"tid", 43}, {"i", item}, {"n", slot}});
    };
    // The same call succeeds further down, after two upgrades, so it is the tank's level that
    // holds it back here.
    EXPECT_NE(equip(6, 2), 0) << "still locked";
    const int coins = me().coins;
    const auto prices = call("tankupgradeInfo")["info"].items();
    call("tankupgrade", {{"tid", 43}, {"t", 1}});
    // Only the second answer is looked at: it has level 2 and the coins left after both prices,
    // the list's first two.
    const JsonValue upgraded = call("tankupgrade", {{"tid", 43}, {"t", 1}});
    EXPECT_EQ(upgraded["TankHPLv"].toInt(), 2);
    EXPECT_EQ(upgraded["HasGameMoney"].toInt(),
              coins - prices[0]["NextCost"].toInt() - prices[1]["NextCost"].toInt());
    EXPECT_NE(equip(6, 3), 0) << "another slot's";
    EXPECT_EQ(equip(6, 2), 0);
    // Set directly, so that too low an attack level cannot be why item 3 is refused.
    change([](Account& account) { account.tank(43).attackLevel = 30; });
    EXPECT_NE(equip(3, 1), 0) << "another race's";
    EXPECT_NE(codeOf("tankupgrade", {{"tid", 43}, {"t", 0}}), 0);

    // No changetank has succeeded, yet getgameuser below shows tank 43's item 6 in slot 2, so the
    // purchase itself made 43 the current tank. Tank 44 was never bought and gets the same code as
    // 43 did before its purchase.
    EXPECT_EQ(codeOf("setsubtank", {{"stid", 43}}), 5130);
    EXPECT_EQ(codeOf("setsubtank", {{"stid", 44}}), 5003);
    EXPECT_EQ(codeOf("setsubtank", {{"stid", 10}}), 0);
    EXPECT_EQ(call("getgameuser")["GameItem2"].toInt(), 6);
}

TEST_F(SandboxShop, ASkinHasTwoAbilitiesAndOneWearer) {
    buy(1001);
    buy(1002);
    const JsonValue first = call("decoinfo", {{"gid", 1001}});
    const JsonValue second = call("decoinfo", {{"gid", 1002}});
    // Each purchase of goods 39 draws the skin's abilities anew. The draw is repeated because a
    // single one could give two by chance.
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_EQ(buy(39, first["InvenSeq"].toInt()), 0);
        const OwnedSkin skin{.enchant = call("enchantinfo", {{"s", first["InvenSeq"]}})["Enchant"].toInt()};
        EXPECT_EQ((skin.attackBonus() > 0) + (skin.hpBonus() > 0) + (skin.defenceBonus() > 0), 2);
    }

    // Gives the skin put on, the skin this tank gave up and the tank that lost the skin to this
    // one, with 0 for none. A seq of 0 takes the skin off.
    const auto wear = [&](int tank, const JsonValue& skin, const JsonValue& seq) {
        const JsonValue answer =
            call("setdecoequip", {{"tid", tank}, {"n", 1}, {"s", seq}, {"i", skin["ItemIndex"]}});
        return std::tuple(answer["EquipItemIndex"].toInt(), answer["ReleaseItemIndex"].toInt(),
                          answer["SnatchedTankId"].toInt());
    };
    buy(111);
    EXPECT_EQ(wear(10, first, first["InvenSeq"]), std::tuple(1001, 0, 0));
    EXPECT_EQ(wear(10, second, second["InvenSeq"]), std::tuple(1002, 1001, 0));
    EXPECT_EQ(wear(11, second, second["InvenSeq"]), std::tuple(1002, 0, 10));
    EXPECT_EQ(me().skinOn(10).id, 0);
    EXPECT_EQ(wear(11, second, 0), std::tuple(0, 1002, 0));
}

TEST_F(SandboxShop, OnlyAGenuineReceiptIsCreditedAndOnlyOnce) {
    const auto products = call("rechargeinfo")["itemlist"].items();
    const JsonValue& product = products[4];
    const JsonValue sid = order(product);
    const JsonValue cheap = receiptFor(products[0]);
    const JsonValue forged =
        JsonValue::object({{"record", replaceFirst(cheap["record"].toText(), "gem_10", "gem_700")},
                           {"signature", cheap["signature"]}});
    const int gems = me().gems;
    // A genuine receipt for a cheaper product, a record altered under its old signature, and
    // another account's receipt. None of them uses up the order, which is credited below under the
    // same sid.
    for (const JsonValue& receipt : {cheap, forged, receiptFor(product, "2")})
        EXPECT_EQ(report(sid, product, receipt), -1003);
    EXPECT_EQ(me().gems, gems);

    const JsonValue receipt = receiptFor(product);
    EXPECT_EQ(report(sid, product, receipt), 0);
    // The credit must be remembered in the data folder, as the new sandbox starts from nothing
    // else. The same order and receipt then get 0 again without more gems, while the same receipt
    // under a new order gets -1006.
    restart();
    EXPECT_EQ(report(sid, product, receipt), 0) << "the client missed the first answer";
    EXPECT_EQ(report(order(product), product, receipt), -1006);
    EXPECT_EQ(me().gems, gems + 700);
    EXPECT_THAT(post("/messenger/purchase", {{"account", "1"}, {"product", "gem_10"}}).body,
                testing::HasSubstr("-1001"));
}

TEST_F(SandboxShop, TheMonthlyOfferIsGoodOnceAMonth) {
    EXPECT_EQ(codeOf("eventrecharge"), -302);
    services->web().hasMonthlyEvent = true;
    EXPECT_EQ(JsonValue::parse(post("/Json/geturlsformobile.ashx").body)["eventrechargeterm"].toText(),
              "2015-03-01/2015-04-01");
    const JsonValue product = call("eventrecharge")["itemlist"].items().at(1);
    EXPECT_EQ(report(order(product), product, receiptFor(product)), 0);
    EXPECT_EQ(codeOf("eventrecharge"), -302);
    // From 7 March to 6 April, into the next term. The clock is moved at once, as pass() would
    // need 51,840,000 steps of 50 ms.
    now += 30 * kDay;
    EXPECT_EQ(codeOf("eventrecharge"), 0);
}

}  // namespace
}  // namespace brakkon::test
