/*
 * Walks the friend list through sending energy: a tap on a row's button, the answer to the
 * confirmation box, and then the result as seen on screen, in the sandbox's accounts and in the
 * recorded requests. The fixture splits a gift into tap and confirmation, so a test can let
 * something happen between the two. Faults have to be set before the tap whose request they are to
 * hit.
 */
#include "HubFixture.h"
#include "base/Text.h"
#include "data/OptionInfo.h"
#include "web/Web.h"

namespace brakkon::test {
namespace {

// The list opens on its last four rows: one who refuses gifts, one who takes them, the player, and an idle
// one.
struct EnergyGiftsTest : HubFixture {
    void open() {
        enter();
        game->tapText("친구");
    }

    void confirmGift(const std::string& nickname) {
        expectBox("\n" + nickname + "님에게\n탄 1개를 보냅니다.\n\n카카오톡으로 메세지를 보내시겠습니까?");
    }

    void give(const std::string& nickname) {
        tapRowButton(nickname);
        confirmGift(nickname);
    }

    std::size_t giftsOf(const std::string& nickname) {
        return server().accounts().player(widOf(nickname)).gifts.size();
    }
};

// The ranking changes while the confirmation box is open. A page that remembered the row instead
// of the friend would now name or credit somebody else.
TEST_F(EnergyGiftsTest, AGiftReachesTheFriendWhoWasTouchedThoughTheListIsSortedMeanwhile) {
    open();
    tapRowButton("포탄배달부");
    promote("겨울잠");
    confirmGift("포탄배달부");
    expectBox("포탄배달부님에게 탄1개를\n보냈습니다.");
    EXPECT_EQ(giftsOf("포탄배달부"), 1);
    EXPECT_THAT(sent("/messenger/message").at(0)["text"].toText(), testing::StartsWith("초보포병님이"));
    EXPECT_TRUE(sent("maintenanceeventjoin").empty());

    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, and the box shows them without leading
    // zeros.
    webInfo().getFriendData(widOf("포탄배달부"))->setNextSendPresent(3723);
    tapRowButton("포탄배달부");
    expectBox("1:2:3 초후 탄을 다시\n보낼 수 있습니다");
}

TEST_F(EnergyGiftsTest, ASecondGiftDoesNotTakeTheFirstOnesSuccess) {
    open();
    // Holds the first answer back, so that the second gift is confirmed while the first is still
    // under way.
    server().faults().delay("sendgift", 3000);
    give("포탄배달부");
    give("겨울잠");
    expectBox("포탄배달부님에게 탄1개를\n보냈습니다.");
    game->advance(1s);
    EXPECT_FALSE(game->findSprite("dimm"));
    EXPECT_EQ(sent("/messenger/message").size(), 1);
    EXPECT_TRUE(game->findSprite("league_icon_100coin")) << "the idle friend can still be sent one";
}

TEST_F(EnergyGiftsTest, TheFifthGiftToAnIdleFriendOpensTheStampBoard) {
    // Four gifts are already counted, so the one sent here is the fifth and the board shows 05.
    change([](sandbox::Account& account) { account.idleGifts = 4; });
    open();
    give("겨울잠");
    game->advance(500ms);
    game->saveScreen("main-stamp-board");
    EXPECT_TRUE(shows("05") && game->findSprite("stamp_complete"));
    EXPECT_EQ(OptionInfo::getInstance().sendedBulletCount, 5);
    game->tapText("확인");
    expectBox("겨울잠님에게 탄1개를\n보냈습니다.");
    EXPECT_TRUE(shows("51,100") && shows("정비중"));
    EXPECT_FALSE(game->findSprite("league_icon_100coin"));
    EXPECT_EQ(sent("/messenger/message").at(0)["text"].toText(),
              replaceAll(web().BULLETMESSAGE2, "[sname]", "초보포병"));
}

TEST_F(EnergyGiftsTest, RefusalsChangeTheButtonAndTheOwnSwitchFlips) {
    open();
    server().faults().refuse("sendgift", 5104);
    give("포탄배달부");
    expectBox(messageOf(5104));
    // After the refusal the same button leads straight to the notice, with no confirmation box
    // before it.
    tapRowButton("포탄배달부");
    expectBox("포탄배달부 님께서는\n탄 수신 거부 상태 입니다.");

    server().faults().refuse("sendgift", 5103);
    give("겨울잠");
    expectBox(messageOf(5103));
    EXPECT_TRUE(game->findSprite("btn_gift_sent"));

    tapRowButton("초보포병");
    expectBox("탄 수신을 거부 하시겠습니까?");
    game->step();
    EXPECT_TRUE(account().deniesGifts && game->findSprite("btn_gift_option", "OFF"));
    tapRowButton("초보포병");
    expectBox("탄 수신을 승낙 하시겠습니까?");
    EXPECT_FALSE(account().deniesGifts);
}

TEST_F(EnergyGiftsTest, ARowThatIsBoundAgainDropsThePreviousPhoto) {
    server().accounts().change(widOf("겨울잠"), [](sandbox::Account& idle) { idle.picture = "x"; });
    change([](sandbox::Account& account) { account.points = 5000; });
    open();
    game->advance(200ms);
    const auto photoOfFirstRow = [&] { return game->screen().row(146)[436]; };
    // Taken before the promotion, as the lambda reads whatever is on the screen when it is called.
    // A single pixel is compared, which shows that the picture changed but not what replaced it.
    const auto withPhoto = photoOfFirstRow();
    promote("겨울잠");
    EXPECT_NE(photoOfFirstRow(), withPhoto);
}

}  // namespace
}  // namespace brakkon::test
