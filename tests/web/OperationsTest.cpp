// One player's life, told through every operation, against the sandbox: what each sends and what it stores.
#include <fmt/format.h>

#include "WebFixture.h"
#include "data/AvataList.h"
#include "data/OptionInfo.h"
#include "data/TankInfoList.h"

namespace brakkon::test {
namespace {

// The kind of upgrade passed to req_TANKUPGRADE, and the 0 in the stamp subject 41/0 that is
// expected for it.
constexpr int kAttack = 0;
// A goods index. It is bought together with the InvenSeq of the skin that the purchase is meant
// for.
constexpr int kEnchantGoods = 39;

// One operation to play: request is called, the names of the fields it sent are compared with
// fields, the answer must carry code, and check then looks at what was stored. Without a check or
// a code of its own, a step only has to be answered with 0. The lambdas run when their turn comes,
// so a step can use what an earlier one has stored.
struct Step {
    Web::Id id;
    std::function<void()> request;
    // The names of the fields, in alphabetical order.
    const char* fields;
    std::function<void()> check = [] {};
    int code = 0;
};

// The parameter says whether the service asks for encryption.
class Operations : public WebFixture, public testing::WithParamInterface<bool> {
protected:
    // Set before the test body sends its first request. The expected field names do not depend on
    // the parameter, so both runs demand the same fields.
    void SetUp() override { server().web().encryptsParameters = GetParam(); }

    // Plays the steps in the order given, each on the state that the ones before it have left in
    // the store and on the service. A wrong field list is only noted, while a wrong code ends the
    // list.
    void play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.id);
            // Cleared so that a step whose handler does not run cannot be judged by the answer of
            // the step before.
            answer = {};
            // Registered before the request goes out so that the answer cannot be missed, and for
            // one answer only, because an id may come up again in the same list, as TANKINFO does.
            web().addHandlerOnce(step.id, this, [this](const JsonValue& got) { answer = got; });
            step.request();
            // Taken before check runs, because a check may send a request of its own through
            // expectProfileInStep. It is a member so that expectStamp can read it.
            sent = lastFields();
            // The set sorts the names, so the order in which a request writes its fields is free.
            // A field that is missing or too many still shows as a different string.
            std::set<std::string> names;
            for (const auto& field : sent.members()) names.insert(field.first);
            EXPECT_EQ(fmt::to_string(fmt::join(names, " ")), step.fields);
            // A fatal check inside play leaves play itself, so no later step runs on a state that
            // this one failed to produce.
            ASSERT_TRUE(hasCode(answer, step.code)) << answer.dump();
            step.check();
        }
    }

    // Asks the store again on each call, so a check sees the profile as it stands after its step.
    static const WebGameUserData& me() { return webInfo().profile(); }
    // Returns a copy of what the service holds at this moment. Ask again after a step to see its
    // effect; changing the copy does not change the account.
    sandbox::Account account() { return server().accounts().player(me().Wid); }

    // The k field joins the player's Wid, the subject and the time. For Wid 7 and subject 41/0 it
    // reads 7_41/0_2014_3_10_3_0_0. The time is fixed here, so the step has to run while the test
    // clock still stands at 3:00:00.
    void expectStamp(const std::string& subject) {
        EXPECT_EQ(sent["k"].toText(), fmt::format("{}_{}_2014_3_10_3_0_0", me().Wid, subject));
    }

    // What the client has worked out from single answers must be what the service holds.
    void expectProfileInStep() {
        // Gathers the values into a vector of its own, so that the local picture outlives the
        // fetch below, after which me() gives the values from the service. A profile field that a
        // new operation works out locally belongs in this list, or a difference in it goes
        // unnoticed.
        const auto summary = [] {
            return std::vector{me().GameMoney,       me().Cash,        me().TankId,
                               me().TankAttackLevel, me().TankHPLevel, me().Deco1Item,
                               me().Deco1Enchant,    me().GameItem1,   me().SubTankId};
        };
        const auto local = summary();
        web().req_GETGAMEUSER();
        // The second summary is worth comparing only once the answer has been read into the
        // profile.
        settle();
        EXPECT_EQ(local, summary());
    }

    WebInfo& info = webInfo();
    JsonValue answer;
    JsonValue sent;
};

// Gives names such as Web/Operations.Membership/Plain, so a failure tells at once which of the two
// modes it belongs to.
INSTANTIATE_TEST_SUITE_P(Web, Operations, testing::Bool(),
                         [](const auto& run) { return run.param ? "Encrypted" : "Plain"; });

// Follows a player from before registration to a withdrawn departure. The order matters: GETMEMBER
// answers -10 until ADDMEMBER has run and -13 after LEAVEMEMBER, and GETGAMEUSER succeeds without
// leaving a profile until ADDGAMEUSER has created one.
TEST_P(Operations, Membership) {
    // Both texts are copied out first, because kaTalkUserData is replaced below and has to be
    // rebuilt with the same id and picture.
    const std::string kid = info.kaTalkUserData["user_id"].toText();
    const std::string picture = info.kaTalkUserData["profile_image_url"].toText();
    const MemberFacts facts{kid, "i", "maker", "model", "android", "carrier", 384000};
    // The choices of a new player. The profile fetched after ADDGAMEUSER must give back avatar 4
    // and the tank that its tank2id points to.
    info.selWebGameUserData.Avatar = 4;
    info.selTankInfo =
        TankInfoList::getInstance().getTankInfoData(AvataList::getInstance().getAvataData(4)->tank2id);
    // The nickname is left empty on purpose: the profile must then come back with the default name
    // instead of an empty one.
    info.kaTalkUserData =
        JsonValue::object({{"user_id", kid}, {"nickname", ""}, {"profile_image_url", picture}});

    play({
        {Web::GETURL, [] { web().req_GETURL(); }, "ver", [&] { EXPECT_EQ(info.useparamenc, GetParam()); }},
        {Web::NOTICE, [] { web().req_NOTICE(); }, "", [&] { EXPECT_TRUE(answer["noticelist"].isArray()); }},
        {Web::CHECKINTERNET, [] { web().req_CHECKINTERNET(); }, ""},
        {Web::GETMEMBER, [&] { web().req_GETMEMBER(kid); }, "kid", [&] { EXPECT_FALSE(info.webMemberData); },
         -10},
        {Web::ADDMEMBER, [&] { web().req_ADDMEMBER(facts); }, "c d kid m o r t",
         [&] { EXPECT_EQ(info.webMemberData->Wid, server().widOf(1)); }},
        {Web::GETGAMEUSER, [] { web().req_GETGAMEUSER(); }, "wid",
         [&] { EXPECT_FALSE(info.webGameUserData); }},
        {Web::ADDGAMEUSER, [] { web().req_ADDGAMEUSER(); }, "a i kid n tid wid"},
        {Web::GETGAMEUSER, [] { web().req_GETGAMEUSER(); }, "wid",
         [&] {
             // The o in front of the address is the flag of a picture that others may see. It
             // turns into x further down, when the option is switched off.
             EXPECT_EQ(std::tie(me().KakaoId, me()._UserNick, me()._ImgUrl),
                       std::tuple(kid, "Brakkon", "o" + picture));
             EXPECT_EQ(std::tie(me().Avatar, me().TankId), std::tuple(4, info.selTankInfo->id));
             EXPECT_EQ(std::tie(me().GameMoney, me().Cash), std::tuple(account().coins, account().gems));
             EXPECT_EQ(std::tie(me().HasEnergy, me().MaxEnergy, me().GiftCount), std::tuple(5, 5, 1));
             // Energy is full with 5 of 5, so there is no countdown to a next one.
             EXPECT_FALSE(me().NextEnergySec_Time);
         }},
        {Web::UPDATEUSERNICK, [] { web().req_UPDATEUSERNICK("새 이름&=+%"); }, "n wid",
         [] { EXPECT_EQ(me()._UserNick, "새 이름&=+%"); }},
        {Web::UPDATEUSERIMG, [&] { web().req_UPDATEUSERIMG(picture + "?a=1&b"); }, "i wid"},
        {Web::UPDATEUSERIMG,
         [] {
             // The request takes no argument and goes by this option, so it has to be set first.
             // The address with its query part must stay as the step before stored it, with only
             // the flag changed to x.
             OptionInfo::getInstance().isViewImage = false;
             web().req_UPDATEUSERIMG_PERMISSION();
         },
         "i wid", [&] { EXPECT_EQ(me()._ImgUrl, "x" + picture + "?a=1&b"); }},
        {Web::CHANNELINFO, [] { web().req_CHANNELINFO(); }, "",
         [&] {
             // A fatal check, because the lines below index the second channel. It leaves only
             // this lambda, and the next step still runs.
             ASSERT_EQ(info.vecWebChannelData.size(), 2u);
             const WebChannelData& channel = *info.vecWebChannelData[1];
             EXPECT_EQ(std::tie(channel.ChannelId, channel.ServiceIp, channel.ListenPort),
                       std::tuple(2, "127.0.0.1", server().channelPort(2)));
             EXPECT_LT(channel.CurrentUserCount, info.maxUserCnt);
         }},
        {Web::GETOTP, [] { web().req_GETOTP(); }, "wid", [&] { EXPECT_TRUE(answer["OTP"].isNumber()); }},
        {Web::LEAVEMEMBER, [] { web().req_LEAVEMEMBER(); }, "wid"},
        {Web::GETMEMBER, [&] { web().req_GETMEMBER(kid); }, "kid",
         [&] { EXPECT_EQ(info.webMemberData->Update, 0); }, -13},
        {Web::UPDATEMEMBER, [&] { web().req_UPDATEMEMBER(facts); }, "c d kid m o r t",
         [&] { EXPECT_EQ(info.webMemberData->Update, kUnset); }},
        {Web::LEAVECANCEL, [] { web().req_LEAVECANCEL(); }, "wid",
         [&] { EXPECT_FALSE(account().isLeaving); }},
    });
}

// Follows the social side after sign-in. Several checks rest on earlier steps: FRIENDLIST shows
// the effect of SENDGIFT, SETGIFTDENY and ADDFRIEND, ACCEPTGIFT takes the gift that GIFTLIST has
// loaded, and INVITELIST returns the guest invited just before.
TEST_P(Operations, FriendsAndGifts) {
    signIn();
    // The first and the last row of the list that sign-in loaded. Checks that want a row as
    // FRIENDLIST reloaded it look it up again by Wid.
    const auto best = info.vecWebFriendData[0];
    const auto idle = info.vecWebFriendData[info.vecWebFriendData.size() - 1];
    const std::string guest = info.getKFrndForInvite()[0]->user_id;
    // Registered after signIn, so the list loaded there cannot contain this player. ADDFRIEND is
    // expected to answer 5101, and yet the next FRIENDLIST must bring the partner.
    const int partner = server().registerPlayer(2);
    const std::string partnerKid = server().accounts().player(partner).messengerId;
    // Counts the signal over the whole list of steps: 1 after ACCEPTGIFT, 2 after INVITE, 3 after
    // ENERGYINFO. A step put in between that also raises it shifts the later numbers.
    int energyQueries = 0;
    web().energyChanged.connect(this, [&] { ++energyQueries; });

    play({
        {Web::GETFRIENDSMEMBER, [&] { web().req_GETFRIENDSMEMBER(guest + "," + partnerKid); }, "kids",
         [&] { EXPECT_EQ(answer["friends"].items().at(1)["Wid"].toInt(), partner); }},
        {Web::ADDFRIEND, [&] { web().req_ADDFRIEND(std::to_string(partner)); }, "fwid wid", [] {}, 5101},
        {Web::FRIENDLOCATION, [&] { web().req_FRIENDLOCATION(best->Wid); }, "wid",
         [&] {
             const auto [wid, channel, isPlaying] = *info.webLocationData;
             EXPECT_EQ(std::tie(wid, channel, isPlaying),
                       std::tie(best->Wid, best->ChannelId, best->GamePlay));
         }},
        {Web::SENDGIFT, [&] { web().req_SENDGIFT(idle->Wid); }, "k r s",
         [&] { expectStamp(std::to_string(idle->Wid)); }},
        {Web::MAINTENANCEEVENTJOIN, [&] { web().req_MAINTENANCEEVENTJOIN(idle->Wid); }, "k r s"},
        {Web::MAINTENANCEEVENTINFO, [] { web().req_MAINTENANCEEVENTINFO(); }, "wid"},
        {Web::SETGIFTDENY, [] { web().req_SETGIFTDENY(true); }, "d wid"},
        {Web::FRIENDLIST, [] { web().req_FRIENDLIST(); }, "wid",
         [&] {
             const auto stored = server().accounts().player(best->Wid);
             EXPECT_EQ(
                 std::tie(best->FriendRankPoint, best->FriendRankPoint_old, best->TankId, best->LeagueType),
                 std::tie(stored.points, stored.oldPoints, stored.tankId, stored.league));
             EXPECT_EQ(best->TankLv(), stored.mainTank().level());
             // After the gift sent to this friend above, the reloaded row counts down 20 whole
             // hours to the next one.
             EXPECT_EQ(info.getFriendData(idle->Wid)->NextSendPresent_Time->now().h, 20);
             // The player's own row is part of the friend list, and it carries the 1 that
             // SETGIFTDENY has set.
             EXPECT_EQ(info.getFriendData(me().Wid)->GiftDeny, 1);
             EXPECT_TRUE(info.getFriendData(partner));
         }},
        {Web::FRIENDRANK, [] { web().req_FRIENDRANK(); }, "wid",
         [&] {
             EXPECT_EQ(info.vecWebFrdLastRnk[0]->UserNick(), "달빛소녀");
             EXPECT_EQ(info.vecWeblgLastRnk[0]->RankPointOld, 3980);
         }},
        {Web::LEAGUERANKINFO, [] { web().req_LEAGUERANKINFO(); }, "wid",
         [&] {
             EXPECT_EQ(std::tie(info.vecWebRankData[0]->Rank, info.vecWebRankData[0]->LeaguePoint),
                       std::tuple(1, 4350));
         }},
        {Web::RACEEVENTRESULT, [] { web().req_RACEEVENTRESULT(); }, "wid"},
        {Web::GIFTLIST, [] { web().req_GIFTLIST(); }, "wid",
         [&] {
             // The next step accepts this very gift by its Seq, so the list must hold it before
             // anything is indexed.
             ASSERT_EQ(info.vecWebGiftData.size(), 1u);
             const auto sender = info.getFriendData(info.vecWebGiftData[0]->SenderWid);
             EXPECT_EQ(info.vecWebGiftData[0]->SenderNick, sender->_UserNick);
             EXPECT_EQ(info.vecWebGiftData[0]->SenderImgUrl(), sender->ImgUrl());
         }},
        {Web::ACCEPTGIFT, [&] { web().req_ACCEPTGIFT(info.vecWebGiftData[0]->Seq); }, "s wid",
         [&] { EXPECT_EQ(energyQueries, 1); }},
        {Web::INVITE, [&] { web().req_INVITE(guest); }, "kid wid",
         [&] { EXPECT_EQ(std::tie(info.inviteCount, energyQueries), std::tuple(1, 2)); }},
        {Web::INVITELIST, [] { web().req_INVITELIST(); }, "wid",
         [&] { EXPECT_THAT(info.vecInvitedKid, ElementsAre(guest)); }},
        {Web::ENERGYINFO, [] { web().req_ENERGYINFO(); }, "wid",
         [&] { EXPECT_EQ(std::tie(me().HasEnergy, me().GiftCount, energyQueries), std::tuple(7, 0, 3)); }},
    });
}

// Buys a tank and a skin, improves both and puts them to use. After most changes the profile is
// fetched again to see that the client worked out the same values as the service. TANKINFO is
// played twice in a row, and the count of two tanks shows that the repeat updates the row instead
// of adding another.
TEST_P(Operations, TanksAndSkins) {
    signIn();
    // Kept as a number, because the current tank changes during the steps and the test returns to
    // this one later.
    const int firstTank = me().TankId;
    // These two look the row up at each use. The lists are not loaded when the lambdas are made,
    // and a reference taken too early would find nothing; skin in particular needs INVENTORYINFO
    // first.
    const auto tank = [&] { return info.getWebGoodData(41, WebInfo::TYPE::TANK); };
    const auto skin = [&] { return info.vecWebInvenData[1]; };

    play({
        {Web::GOODSLIST, [] { web().req_GOODSLIST(); }, "", [&] { ASSERT_TRUE(tank()); }},
        {Web::TANKLIST, [] { web().req_TANKLIST(); }, "wid",
         [&] { ASSERT_TRUE(info.getWebTankData(firstTank)); }},
        {Web::TANKUPGRADEINFO, [] { web().req_TANKUPGRADEINFO(); }, "",
         [&] { EXPECT_EQ(info.getNextCost(1, 1), 520); }},
        {Web::BUYGOODS, [&] { web().req_BUYGOODS(41, tank()->GoodsIndex); }, "e gid k kid tid wid",
         [&] {
             expectStamp(std::to_string(tank()->GoodsIndex));
             // A signed-in player starts with 300, and the price has to be taken off without
             // fetching the profile again.
             EXPECT_EQ(me().Cash, 300 - tank()->PriceCash);
         }},
        {Web::TANKINFO, [&] { web().req_TANKINFO(tank()->GoodsIndex); }, "gid wid",
         [&] { expectProfileInStep(); }},
        {Web::TANKINFO, [&] { web().req_TANKINFO(tank()->GoodsIndex); }, "gid wid",
         [&] { EXPECT_EQ(info.vecWebTankData.size(), 2u); }},
        {Web::TANKUPGRADE, [] { web().req_TANKUPGRADE(41, kAttack); }, "k kid t tid wid",
         [&] {
             // The subject is the tank and the kind of upgrade, joined by a slash.
             expectStamp("41/0");
             EXPECT_EQ(info.getWebTankData(41)->getLevelByType(kAttack), 1);
             expectProfileInStep();
         }},
        {Web::SETITEMEQUIP, [] { web().req_SETITEMEQUIP(me().GameItem1, 1); }, "i n tid wid",
         [&] { expectProfileInStep(); }},
        {Web::CHANGETANK, [&] { web().req_CHANGETANK(firstTank); }, "tid wid",
         [&] { expectProfileInStep(); }},
        {Web::SETSUBTANK,
         [&] {
             // The request takes no argument, so the choice is stored in the profile first. The
             // comparison afterwards shows that the service took over the same 41.
             info.webGameUserData->SubTankId = 41;
             web().req_SETSUBTANK();
         },
         "stid wid", [&] { expectProfileInStep(); }},
        {Web::INVENTORYINFO, [] { web().req_INVENTORYINFO(); }, "t wid",
         [&] { EXPECT_EQ(std::tie(skin()->dataidx, skin()->InvenSeq), std::tuple(1, 0)); }},
        {Web::BUYGOODS, [&] { web().req_BUYGOODS(firstTank, skin()->GoodsIndex); }, "e gid k kid tid wid"},
        {Web::DECOINFO, [&] { web().req_DECOINFO(skin()->GoodsIndex); }, "gid wid",
         [&] { EXPECT_EQ(skin()->stat().size(), 2u); }},
        {Web::BUYGOODS, [&] { web().req_BUYGOODS(firstTank, kEnchantGoods, skin()->InvenSeq); },
         "e gid k kid tid wid"},
        {Web::ENCHANTINFO, [&] { web().req_ENCHANTINFO(skin()->InvenSeq); }, "s wid"},
        {Web::SETDECOEQUIP,
         [&] { web().req_SETDECOEQUIP(skin()->Type, skin()->InvenSeq, skin()->ItemIndex); }, "i n s tid wid",
         [&] {
             EXPECT_EQ(info.getEquipInvenData(), skin());
             // The enchantment is compared with the account, not with a fixed number, so the test
             // holds whatever value the service gave.
             EXPECT_EQ(std::tie(skin()->EquipTank, skin()->Enchant),
                       std::tuple(firstTank, account().skins.at(0).enchant));
             expectProfileInStep();
         }},
        {Web::SETDECOEQUIP, [&] { web().req_SETDECOEQUIP(skin()->Type, 0, skin()->ItemIndex); },
         "i n s tid wid",
         [&] {
             // Equipping with InvenSeq 0 takes the skin off: its dataidx 1 is reported as released
             // and the row names no tank any more.
             EXPECT_EQ(std::tuple(info.getReleaseDecoIdx(), skin()->EquipTank), std::tuple(1, 0));
             expectProfileInStep();
         }},
    });
}

// Follows one purchase from the price list to the credited gems. CHECKRECHARGE supplies the Sid,
// the messenger the receipt, and RECHARGE sends both together.
TEST_P(Operations, Payment) {
    // Set before signIn, so that the service has the event on from the first request of this test.
    server().web().hasMonthlyEvent = true;
    signIn();
    // Looked up at each use, since the charge list does not exist until RECHARGEINFO has been
    // answered, as the check of EVENTRECHARGE confirms.
    const auto product = [&] { return info.vecWebChargeData[1]; };
    JsonValue sid;
    // Captures sid by reference. It is still empty here and gets its value in the check of
    // CHECKRECHARGE, one step before this runs.
    const auto pay = [&] {
        const Settings& keys = platform().settings();
        const JsonValue receipt = askMessenger("purchase", {{"product", product()->PGProductCode},
                                                            {"key", keys.paymentKey},
                                                            {"extensionKey", keys.paymentExtensionKey}});
        // The record arrives as text that holds JSON. It is parsed only to pick out single values;
        // the request gets the text as it came, because a signature belongs to the exact
        // characters.
        const JsonValue record = JsonValue::parse(receipt["record"].toText());
        web().req_RECHARGE(sid, product()->GameBalance, product()->RechargeAmount, record["orderId"].toText(),
                           record["productId"].toText(), record["purchaseTime"].toInt64(),
                           receipt["record"].toText(), receipt["signature"].toText());
    };

    play({
        {Web::FREECOINEVENT, [] { web().req_FREECOINEVENT(); }, ""},
        {Web::EVENTRECHARGE, [] { web().req_EVENTRECHARGE(); }, "kid p",
         [&] { EXPECT_FALSE(info.vecWebChargeData.exists()); }},
        {Web::RECHARGEINFO, [] { web().req_RECHARGEINFO(); }, "p",
         [&] { EXPECT_EQ(product()->Name, "보석 55개"); }},
        {Web::CHECKRECHARGE, [&] { web().req_CHECKRECHARGE(product()->ProductId); }, "k pid wid",
         [&] { sid = answer["Sid"]; }},
        {Web::RECHARGE, pay, "a gdata k kid oid pid r s sid time wid",
         [&] {
             expectStamp(sid.toText());
             // The 300 gems of a signed-in player plus the 55 of the product.
             EXPECT_EQ(account().gems, 355);
         }},
    });
}

}  // namespace
}  // namespace brakkon::test
