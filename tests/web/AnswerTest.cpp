// What the client makes of answers that the sandbox would not give by itself.
#include <fmt/core.h>

#include "WebFixture.h"
#include "data/MyInfo.h"

namespace brakkon::test {
namespace {

class Answers : public SignedIn {
protected:
    static constexpr int kSubTank = 41;

    // The store gets the profile's own tank and 41, so that answers about either find their entry.
    // 41 then becomes the support tank.
    void SetUp() override {
        SignedIn::SetUp();
        const auto tanks =
            fmt::format(R"({{"tanks": [{{"TankId": {}}}, {{"TankId": 41}}]}})", profile().TankId);
        answerWith("tanklist", tanks, [] { web().req_TANKLIST(); });
        profile().SubTankId = kSubTank;
    }

    WebInfo& info = webInfo();
};

TEST_F(Answers, RefusalsAndGarbageLeaveTheStoreAlone) {
    const std::pair<const char*, void (Web::*)()> requests[] = {
        {"getgameuser", &Web::req_GETGAMEUSER},
        {"energyinfo", &Web::req_ENERGYINFO},
        {"friendlist", &Web::req_FRIENDLIST},
        {"friendrank", &Web::req_FRIENDRANK},
        {"channelinfo", &Web::req_CHANNELINFO},
        {"invitelist", &Web::req_INVITELIST},
        {"giftlist", &Web::req_GIFTLIST},
        {"tanklist", &Web::req_TANKLIST},
        {"goodslist", &Web::req_GOODSLIST},
        {"rechargeinfo", &Web::req_RECHARGEINFO},
        {"updateuserimg", &Web::req_UPDATEUSERIMG_PERMISSION}};
    const auto askAll = [&] {
        for (const auto& [name, request] : requests) (web().*request)();
        settle();
    };
    const auto stored = [&] {
        return std::tuple(info.webGameUserData, info.webEnergyData, profile().HasEnergy, profile()._ImgUrl,
                          info.vecWebFriendData[0], info.vecWebFrdLastRnk[0], info.vecWeblgLastRnk[0],
                          info.vecWebChannelData[0], info.maxUserCnt, info.inviteCount,
                          info.vecWebGiftData[0], info.vecWebTankData[0], info.vecWebGoodData[0],
                          info.vecWebChargeData[0]);
    };
    // This round gets the sandbox's own answers, which fill the lists whose first entries stored()
    // reads.
    askAll();
    info.inviteCount = 7;
    const auto before = stored();

    // A refusal, an object without fields, JSON of the wrong type and text that is no JSON at all.
    for (const char* body :
         {R"({"ErrorCode": "-999", "Wid": "-999", "itemlist": []})", "{}", "[1]", "<html>"}) {
        for (const auto& [name, request] : requests) faults().answer(name, body);
        askAll();
        EXPECT_EQ(stored(), before) << body;
    }
}

TEST_F(Answers, FriendsAreFilteredByTheMessengerAndRankedWithThePlayerFirstAmongEquals) {
    info.kaTalkFriendData = JsonValue::parse(
        R"({"app_friends_info": [{"user_id": "a"}, {"user_id": "b"}, {"user_id": "c"}, {"user_id": "0"}]})");
    profile().Wid = 9;
    const std::string rows = R"([
        {"Wid": 1, "KakaoId": "a", "FriendRankPoint": 120, "RankPointOld": 5, "ImgUrl": "xhttp://a"},
        {"Wid": 2, "KakaoId": "stranger", "FriendRankPoint": 999},
        {"Wid": 3, "KakaoId": "0", "FriendRankPoint": 999},
        {"Wid": 9, "KakaoId": "me", "FriendRankPoint": "120", "RankPointOld": 5, "ImgUrl": "xhttp://me"},
        {"Wid": 4, "KakaoId": "c", "FriendRankPoint": 300.9, "ImgUrl": "ohttp://c"}])";
    const std::string body = R"({"friends": )" + rows + R"(, "league": )" + rows + "}";

    answerWith("friendlist", body, [] { web().req_FRIENDLIST(); });
    // The stranger is not among the messenger's friends and "0" is left out, which leaves 300, 120
    // and 120 points. The text "120" counts as the number, so 9 and 1 are equal and the player's
    // own 9 goes first. The second list keeps "0" and the order of the answer.
    EXPECT_THAT(widsOf(info.vecWebFriendData), ElementsAre(4, 9, 1));
    EXPECT_THAT(widsOf(info.vecWFD_include_leave), ElementsAre(1, 3, 9, 4));
    EXPECT_THAT(info.arrToSendKid(), ElementsAre("b"));
    // The first letter is no part of the address: o shows the picture, x hides it from everyone
    // but its owner.
    EXPECT_EQ(info.getFriendData(4)->ImgUrl(), "http://c");
    EXPECT_EQ(info.getFriendData(1)->ImgUrl(), "") << "hidden from others";
    EXPECT_EQ(info.getFriendData(9)->ImgUrl(), "http://me") << "but not from its owner";

    answerWith("friendrank", body, [] { web().req_FRIENDRANK(); });
    // Here the stranger stays, though "0" does not. The first list ranks by FriendRankPoint, the
    // second by RankPointOld: 9 and 1 have 5 each, 2 and 4 have none and keep the answer's order.
    EXPECT_THAT(widsOf(info.vecWebFrdLastRnk), ElementsAre(2, 4, 9, 1));
    EXPECT_THAT(widsOf(info.vecWeblgLastRnk), ElementsAre(9, 1, 2, 4));
}

// Each second call turns the flag off. Were the flag read when the answer comes and not when the
// form goes out, the support tank's changes would land on the main tank.
TEST_F(Answers, TheSupportTankFlagBelongsToTheFormThatWasSent) {
    const int mainTank = profile().TankId;
    const int mainItem = profile().GameItem3;
    // Each second request comes while the first is under way, and so is never sent.
    answerWith("tankupgrade",
               R"({"ErrorCode": 0, "TankId": 41, "TankAttackLv": 2, "TankHPLv": 3, "HasGameMoney": 77})",
               [&] {
                   web().req_TANKUPGRADE(kSubTank, 0, true);
                   web().req_TANKUPGRADE(mainTank, 0, false);
               });
    answerWith("setitemequip", R"({"ErrorCode": 0, "SlotNum": 3, "GameItemIndex": 555})", [] {
        web().req_SETITEMEQUIP(555, 3, true);
        web().req_SETITEMEQUIP(1, 1, false);
    });
    answerWith("changetank", R"({"ErrorCode": 0, "TankId": 41})", [&] {
        web().req_CHANGETANK(kSubTank, true);
        web().req_CHANGETANK(mainTank, false);
    });
    const auto sub = info.getWebTankData(kSubTank);
    // The level 5 is attack 2 plus HP 3. The money is the player's and not a tank's, so 77 goes to
    // the profile.
    EXPECT_EQ(std::tuple(sub->TankLv(), sub->GameItem3), std::tuple(5, 555));
    EXPECT_EQ(std::tuple(profile().TankId, profile().Level(), profile().GameItem3, profile().GameMoney),
              std::tuple(mainTank, 0, mainItem, 77));
    EXPECT_TRUE(MyInfo::getInstance().isChangeTankStatus);

    // These answers go to the main tank. Slot 3 takes the 8, and the answers for 0 and 5 must not
    // put their 9 in its place.
    for (const auto& [slot, item] : {std::pair(3, 8), {0, 9}, {5, 9}}) {
        answerWith("setitemequip",
                   fmt::format(R"({{"ErrorCode": 0, "SlotNum": {}, "GameItemIndex": {}}})", slot, item),
                   [] { web().req_SETITEMEQUIP(); });
    }
    EXPECT_EQ(std::tuple(profile().GameItem3, sub->GameItem3), std::tuple(8, 555));
}

TEST_F(Answers, APurchaseSetsOnlyTheBalancesThatItNames) {
    int energyQueries = 0;
    web().energyChanged.connect(this, [&] { ++energyQueries; });
    const auto buy = [] { web().req_BUYGOODS(1, 1); };

    // -1 stands for a balance that the answer does not name, so Cash stays at 300.
    answerWith("buygoods", R"({"ErrorCode": "0", "Type": 1, "Balance": -1, "GameBalance": 900})", buy);
    EXPECT_EQ(std::tie(profile().Cash, profile().GameMoney), std::tuple(300, 900));
    EXPECT_FALSE(MyInfo::getInstance().isChangeTankStatus);

    // 0 is a real balance and empties Cash, while -1 now keeps the 900.
    answerWith("buygoods", R"({"ErrorCode": "0", "Type": 6, "Balance": 0, "GameBalance": -1})", buy);
    EXPECT_EQ(std::tie(profile().Cash, profile().GameMoney), std::tuple(0, 900));
    EXPECT_TRUE(MyInfo::getInstance().isChangeTankStatus);

    // A refusal leaves no purchase data, its GameBalance is ignored and energyChanged stays
    // silent, so the count remains at the two purchases before.
    answerWith("buygoods", R"({"ErrorCode": "5301", "GameBalance": 1})", buy);
    EXPECT_FALSE(info.webBuyGoodData);
    EXPECT_EQ(std::tie(profile().GameMoney, energyQueries), std::tuple(900, 2));
}

TEST_F(Answers, ADecorationChangeFillsItsSlotAndTouchesOnlySkinRows) {
    // Both rows have ItemIndex 7 and differ in Type, so a lookup by index alone would take the
    // first, which is no skin.
    answerWith("InventoryInfo",
               R"({"inventory": [{"Type": 5, "ItemIndex": 7}, {"Type": 4, "ItemIndex": 7}]})",
               [] { web().req_INVENTORYINFO(); });
    const auto equipFlag = [] { web().req_SETDECOEQUIP(WebInfo::TYPE::FLAG, 1, 7); };
    answerWith("setdecoequip", R"({"ErrorCode": "0", "TankId": 10, "TankSlotNum": 1,
        "EquipItemIndex": 7, "EquipInvenSeq": 1, "EquipEnchant": 11,
        "ReleaseItemIndex": 7, "ReleaseInvenSeq": 2, "ReleaseEnchant": 22})",
               equipFlag);
    // Slots count from 0 in the client: slot 1 goes out as 2 and its item lands in Deco2Item.
    EXPECT_EQ(lastFields()["n"].toInt(), 2);
    EXPECT_EQ(std::tie(profile().Deco1Item, profile().Deco2Item, profile().Deco2Enchant),
              std::tuple(0, 7, 11));
    const auto skin = info.getInvenData(7);
    // The answer equips and releases the same item, and the release has the last word: sequence 2,
    // enchant 22 and no tank.
    EXPECT_EQ(std::tie(skin->InvenSeq, skin->EquipTank, skin->Enchant), std::tuple(2, 0, 22));
    EXPECT_EQ(info.vecWebInvenData[0]->InvenSeq, 0);
    EXPECT_EQ(info.getReleaseDecoIdx(), 1);

    answerWith("setdecoequip", R"({"ErrorCode": "-201"})", equipFlag);
    EXPECT_EQ(info.getReleaseDecoIdx(), -1);
}

}  // namespace
}  // namespace brakkon::test
