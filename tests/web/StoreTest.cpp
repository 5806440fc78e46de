// The lobby store, its records and the calendar, without a server.
#include <cstdlib>

#include <gmock/gmock.h>

#include "support/Harness.h"
#include "web/Answer.h"
#include "web/DateUtil.h"
#include "web/StringUtil.h"
#include "web/WebInfo.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;

class Store : public testing::Test, protected Harness {
protected:
    template <class T>
    static void fill(RecordList<T>& list, std::string_view rows) {
        // Rows pass through the same reader as an answer, so a test names only the fields it
        // needs.
        ASSERT_TRUE(readList(JsonValue::parse(rows), list));
    }

    // Bases are built before members, so the Harness is in place when this is bound.
    WebInfo& info = webInfo();
};

TEST_F(Store, LookUpsOnListsThatNeverCameFindNothing) {
    // No friend list has been loaded, so this update must pass without effect and without creating
    // one.
    info.updateFriendsLocation({{1, 1, 1, 1}});
    EXPECT_FALSE(info.getWebTankData(1) || info.getWebGoodData(1) || info.getEquipInvenData() ||
                 info.getFriendData(1));
    EXPECT_FALSE(info.getChargeGoods(1).exists() || info.getKFrndForInvite().exists() ||
                 info.vecWebFriendData.exists());
    EXPECT_EQ(info.getNextCost(0, 0), -1);
    EXPECT_THAT(info.arrToSendKid(), ElementsAre());
}

TEST_F(Store, GoodsAreFoundByItemOrIndexAndOptionallyByType) {
    fill(info.vecWebGoodData,
         R"([{"GoodsIndex": 1, "Type": 4, "ItemIndex": 43}, {"GoodsIndex": 2, "Type": 3, "ItemIndex": 43},
                                  {"GoodsIndex": 3, "Type": 1}, {"GoodsIndex": 4, "Type": 1}])");
    // Two rows share item 43. Without a type the first in the list wins, and type 3 leads to the
    // second.
    EXPECT_EQ(info.getWebGoodData(43)->GoodsIndex, 1);
    EXPECT_EQ(info.getWebGoodData(43, 3)->GoodsIndex, 2);
    EXPECT_EQ(info.getWebGoodDataByGoodsIndex(2)->Type, 3);
    // The index exists, but its row has type 3, so asking for type 4 finds nothing.
    EXPECT_FALSE(info.getWebGoodDataByGoodsIndex(2, 4));
    EXPECT_EQ(info.getChargeGoods(1).size(), 2u);
    EXPECT_EQ(info.getChargeGoods(1)[1], info.vecWebGoodData[3]);
    // No row has type 2. Type 3 does have one, and still there is no list of charge goods for it.
    EXPECT_FALSE(info.getChargeGoods(2).exists() || info.getChargeGoods(3).exists());
}

TEST_F(Store, PositionsOnlyRaisePointsAndSortTheListThatAPageHolds) {
    info.webGameUserData = readRecord<WebGameUserData>(JsonValue::object({{"Wid", 9}}));
    fill(info.vecWebFriendData,
         R"([{"Wid": 1, "FriendRankPoint": 100, "GamePlay": 1}, {"Wid": 2, "FriendRankPoint": 100},
                                    {"Wid": 9, "FriendRankPoint": 100}, {"Wid": 3, "FriendRankPoint": 10}])");
    // Taken before the update, as a page would. The rows are read through it below, so the sorting
    // must happen in the shared list and not in a new one.
    const auto held = info.vecWebFriendData;
    // The 50 for row 1 leaves its 100 alone, the 120 for row 3 replaces its 10, and 77 is not in
    // the list and adds no row.
    info.updateFriendsLocation({{1, 0, 50, 20}, {2, 0, 100, 30}, {3, 2, 120, 0}, {77, 1, 999, 0}});

    std::vector<std::array<int, 4>> rows;
    for (const auto& row : held)
        rows.push_back({row->Wid, row->FriendRankPoint, row->ChannelId, row->GamePlay});
    // Row 3 comes first with 120. Among the three with 100 the player's own row 9 leads, followed
    // by 2 and 1.
    EXPECT_EQ(rows, (decltype(rows){{3, 120, 2, 1}, {9, 100, 0, 0}, {2, 100, 0, 0}, {1, 100, 0, 0}}));
}

TEST_F(Store, MessengerFriendsAreRegisteredTwentyOneAtATime) {
    std::vector<JsonValue> friends;
    for (int id = 1; id <= 30; ++id) friends.push_back(JsonValue::object({{"user_id", std::to_string(id)}}));
    info.kaTalkFriendData = JsonValue::object({{"app_friends_info", JsonValue::array(friends)}});
    fill(info.vecWFD_include_leave, R"([{"KakaoId": "1"}, {"KakaoId": "5"}])");
    const auto batch = info.arrToSendKid();
    // Ids 1 and 5 are registered already and are passed over. That leaves 2 to 4 and 6 to 23,
    // which is 3 + 18 = 21.
    EXPECT_EQ(std::tuple(batch.size(), batch.front(), batch.back()), std::tuple(21u, "2", "23"));
}

// An offered friend must have a supported device and must not block messages; a missing
// supported_device counts as not supported. Those already invited stay in the list and are marked.
// Someone from app_friends_info is not offered, but the question about blocking searches both
// lists.
TEST_F(Store, OnlyReachableFriendsAreOfferedForInvitation) {
    info.kaTalkFriendData = JsonValue::parse(R"({
        "app_friends_info": [{"user_id": "player", "message_blocked": true}],
        "friends_info": [{"user_id": "blocked", "supported_device": true, "message_blocked": true},
                         {"user_id": "old phone", "supported_device": false}, {"user_id": "unknown phone"},
                         {"user_id": "asked", "supported_device": true}, {"user_id": "new", "supported_device": true}]})");
    info.vecInvitedKid = {"asked"};
    std::vector<std::pair<std::string, bool>> offered;
    for (const auto& row : info.getKFrndForInvite()) offered.emplace_back(row->user_id, row->isInvited);
    EXPECT_THAT(offered, ElementsAre(std::pair("asked", true), std::pair("new", false)));
    EXPECT_TRUE(info.isMessage_block("player") && info.isMessage_block("blocked"));
    EXPECT_FALSE(info.isMessage_block("new") || info.isMessage_block("nobody"));
}

TEST_F(Store, AnInvitationPauseLastsPastTenMinutesAndRearmsItself) {
    // Asked twice, because without a pause the question itself must not start one.
    EXPECT_TRUE(info.canInvite(1) && info.canInvite(1));
    info.setInviteRestrictTime(1);
    clock().advance(600s);
    // At exactly 600 seconds the pause still holds; it ends with second 601.
    EXPECT_FALSE(info.canInvite(1));
    EXPECT_TRUE(info.canInvite(2));
    clock().advance(1s);
    EXPECT_TRUE(info.canInvite(1));
    // The yes just before has started the pause again, so canInvite changes state and is not a
    // mere question.
    EXPECT_FALSE(info.canInvite(1));
}

TEST_F(Store, TheProfilesViews) {
    WebGameUserData profile;
    EXPECT_EQ(profile.Race(), kUnset);
    // Numbers may arrive as text, as Avatar does. The nickname has nine syllables, of which
    // UserNick keeps eight and UserNick20 all nine. Cash is 2^32 + 1, of which the low 32 bits
    // remain, so it shows as 1.
    profile.read(JsonValue::parse(R"({"UserNick": "가나다라마바사아자", "Avatar": "4", "GameMoney": 1005,
                                      "Cash": 4294967297, "SubTankId": 100, "NextEnergySec": 90})"));
    EXPECT_EQ(std::tuple(profile.UserNick(), profile.UserNick20()),
              std::tuple("가나다라마바사아", "가나다라마바사아자"));
    EXPECT_EQ(std::tuple(profile.Race(), profile.szGameMoney(), profile.szCash()),
              std::tuple(1, "1,005", "1"));

    // Takes over tank, levels and items from the row and leaves the second tank at 100.
    profile.copyWebTankData(
        *readRecord<WebTankData>(JsonValue::parse(R"({"TankId": 41, "TankHPLevel": 2, "GameItem4": 6})")));
    EXPECT_EQ(std::tuple(profile.TankId, profile.Level(), profile.gameItem(4), profile.SubTankId),
              std::tuple(41, 2, 6, 100));

    clock().advance(1s);
    // Counted from the moment the 90 was read. A value of -1 removes the countdown altogether, so
    // readers must expect it to be absent.
    EXPECT_EQ(profile.NextEnergySec_Time->remainRealTime(), 89);
    profile.setNextEnergySec(-1);
    EXPECT_FALSE(profile.NextEnergySec_Time);
}

// Read as nine digits, the code holds three groups of one digit for the kind and two for the
// value. 110051203 splits into 110, 051 and 203, which gives position 0 kind 1 value 10, position
// 1 kind 0 value 51, and position 2 kind 2 value 3. A group with value 00 is left out whatever its
// kind, so 100100100 yields nothing, and a short code is filled with zeros on the left.
TEST(WebRecords, AnAbilityCodeHasThreeGroups) {
    const std::pair<int, std::vector<WebInvenData::Ability>> cases[] = {
        {0, {}},
        {5, {{2, 0, 5}}},
        {100100100, {}},
        {1005000, {{0, 0, 1}, {1, 0, 5}}},
        {110051203, {{0, 1, 10}, {1, 0, 51}, {2, 2, 3}}},
        {kUnset, {}}};
    for (const auto& [code, abilities] : cases) {
        WebInvenData row;
        row.Enchant = code;
        EXPECT_EQ(row.stat(), abilities) << code;
    }
}

// A leading o or x is the flag and is cut off. The player sees the address in both cases, others
// get an empty text for x. An address without a flag passes unchanged, but one that is not a web
// address comes out empty.
TEST(WebRecords, APictureAddressLosesItsFlagAndAHiddenOneIsNotPublic) {
    const std::array<std::string, 3> cases[] = {{"ohttp://a", "http://a", "http://a"},
                                                {"xhttp://a", "http://a", ""},
                                                {"http://a", "http://a", "http://a"},
                                                {"o", "", ""},
                                                {"", "", ""},
                                                {"file:///a", "", ""}};
    for (const auto& [stored, own, others] : cases) {
        EXPECT_EQ(StringUtil::getPureImgUrl(stored), own);
        EXPECT_EQ(StringUtil::getPublicImgUrl(stored), others);
    }
}

TEST_F(Store, ACountdownsViewsStopAtZeroWhileItsSecondsGoOn) {
    const struct {
        int left;
        const char* clock;
        const char* simple;
    } cases[] = {{40 * 86400, "960:00:00", "960h"}, {90061, "25:01:01", "25h"}, {90, "00:01:30", "1m"},
                 {59, "00:00:59", "59s"},           {0, "00:00:00", "0s"},      {-1, "00:00:00", "0s"}};
    for (const auto& [left, time, simple] : cases) {
        // Made 600 seconds too long before the clock moves on by as many, so left is what remains.
        // This way -1 is a countdown that has run out, not one that began below zero.
        const RemainTime countdown(left + 600);
        clock().advance(600s);
        const auto [h, m, s] = countdown.szNow();
        EXPECT_EQ(countdown.remainRealTime(), left);
        // Hours do not roll over into days: 90061 seconds are 25 hours, 1 minute and 1 second. The
        // short form keeps only the largest unit that is not zero and rounds down, so 90 seconds
        // read 1m.
        EXPECT_EQ(h + ':' + m + ':' + s, time);
        EXPECT_EQ(countdown.simpleNow().value + countdown.simpleNow().t, simple);
    }
}

TEST_F(Store, TheCalendarGoesByLocalMidnight) {
    // Summer time began on 9 March 2014.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    // The 6th and 13th of March 2014 are Thursdays. Midnight itself still counts as the update
    // day, and one second later the next week applies. For a time in 2012 the answer is 7 March
    // 2013, not the Thursday that follows.
    const std::pair<DateTime, DateTime> cases[] = {{{2014, 3, 5, 23, 59}, {2014, 3, 6}},
                                                   {{2014, 3, 6}, {2014, 3, 6}},
                                                   {{2014, 3, 6, 0, 0, 1}, {2014, 3, 13}},
                                                   {{2014, 3, 1}, {2014, 3, 6}},
                                                   {{2012, 1, 1}, {2013, 3, 7}}};
    for (const auto& [now, next] : cases) {
        clock().setNow(now.localSinceEpoch());
        const auto [update, last, remaining] = DateUtil::getRakUpdtDay();
        EXPECT_EQ(update, next.localSinceEpoch()) << DateUtil::stamp(now);
        // Always 168 hours, even in the week that the clock change makes an hour shorter, so last
        // need not fall on local midnight.
        EXPECT_EQ(update - last, 7 * 24h);
        EXPECT_EQ(update - remaining, clock().now());
    }

    clock().setNow(DateTime{2013, 4, 29, 23, 59, 59}.localSinceEpoch());
    // True up to the last second of 29 April 2013 and false from the following midnight on.
    EXPECT_TRUE(DateUtil::canStrider());
    clock().advance(1s);
    EXPECT_FALSE(DateUtil::canStrider());
}

}  // namespace
}  // namespace brakkon::test
