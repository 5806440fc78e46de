/*
 * Tests the skin inventory from the request to the screen: buying, mounting and taking off skins,
 * drawing new abilities and scrolling the grid. Answers are delayed while another skin is
 * selected, to show that each result goes to the skin it was asked for. The sandbox's account is
 * the reference, against which the recorded requests, the log entries, the balances and the page
 * are compared.
 */
#include "ShopFixture.h"
#include "data/MessageList.h"
#include "engine/HardwareInfo.h"
#include "web/WebInfo.h"

namespace brakkon::test {
namespace {

constexpr int kTruck = 1000;
constexpr int kShark = 1002;

struct Inventory : ShopFixture {
    void open() {
        navigator().openInventoryPage();
        waitForPage();
    }

    // The abilities are fixed so that the page's figures are known: 104000006 is shown with 4/9
    // and 6/6, and 2003000 with 2/9 and 3/9.
    void openWithTwoSkins() {
        change([](sandbox::Account& account) {
            account.skins = {{.seq = 101, .id = kTruck, .enchant = 104000006},
                             {.seq = 102, .id = kShark, .enchant = 2003000}};
        });
        open();
    }

    // Selecting a skin the player owns also mounts it, so this can send a request.
    void select(const std::string& skin) {
        game->tapSprite("skin_thumnail_s", "Skin_" + skin);
        game->step(2);
    }

    // Gives the id of the skin on the account's current tank, or 0 when it wears none.
    int worn() { return account().skinOn(account().tankId).id; }
};

TEST_F(Inventory, ASkinIsOrderedOnceAndDeliveredWhateverIsSelectedMeanwhile) {
    open();
    game->saveScreen("inventory");
    EXPECT_TRUE(game->findText("강화 발렌서"));
    select("Shark");
    EXPECT_TRUE(game->findSprite("icon_charge", "icon_charge_coin"));
    // Keeps the first order unfinished through the second tap, the change of selection and the
    // third tap. Only one purchase may come of the three taps, and it must be the shark.
    server().faults().delay("decoinfo", 2000);
    game->tapText("구매");
    game->tapText("구매");
    select("BlackOptimus");
    EXPECT_TRUE(game->findSprite("icon_charge", "icon_charge_cash"));
    game->tapText("구매");
    expectBox("치명적인 샤크를 성공적으로 구매 하였습니다.");

    EXPECT_EQ(sent("buygoods").size(), 1u);
    EXPECT_EQ(logged(4, 3).at(0)["DecoID"].toInt(), kShark);
    EXPECT_EQ(logged(4, 4).at(0)["Old_Enc"].toInt(), 0);
    EXPECT_EQ(logged(4, 4).at(0)["New_Enc"].toInt(), account().skins.at(0).enchant);
    expectBalances();
}

// This look costs one enchant log entry but no purchase entry, and the button turns into the mount
// button without a box.
TEST_F(Inventory, TheOwnLookIsBoughtWithoutAMessage) {
    open();
    game->tapText("구매");
    game->step(2);
    EXPECT_TRUE(game->findSprite("btn_mount"));
    EXPECT_FALSE(game->findText("확인"));
    EXPECT_TRUE(logged(4, 3).empty());
    EXPECT_EQ(logged(4, 4).size(), 1u);
}

TEST_F(Inventory, TouchingAnOwnedSkinMountsItAndTheButtonTakesItOff) {
    openWithTwoSkins();
    // Both mounts are asked for before the first is answered, and the skin touched last has to be
    // the one worn in the end.
    server().faults().delay("setdecoequip", 1000);
    select("Shark");
    select("BlackOptimus");
    game->advance(2s);
    game->saveScreen("inventory-mounted");
    EXPECT_EQ(worn(), kTruck);
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"4/9", "방어력", "6/6"}));
    EXPECT_FALSE(game->findSprite("icon_ablility_S", "icon_a_defense_s"));

    open();
    // The refused attempt leaves the skin mounted, so the same button can be tapped again and then
    // takes it off.
    server().faults().refuse("setdecoequip", -999);
    game->tapSprite("btn_mount", "btn_mount_on");
    expectBox(MessageList::getInstance().getMessage(-999));
    game->tapSprite("btn_mount", "btn_mount_on");
    game->step(2);
    EXPECT_EQ(worn(), 0);
    EXPECT_TRUE(game->findSprite("btn_mount", "btn_mount_off"));
    EXPECT_TRUE(game->findSprite("icon_ablility_S", "icon_a_defense_s"));
}

TEST_F(Inventory, NewAbilitiesGoToTheSkinThatTheyWerePaidFor) {
    openWithTwoSkins();
    select("BlackOptimus");
    server().faults().delay("enchantinfo", 2000);
    game->tapText("능력치새로받기");
    expectBox("추가 능력을 새로 받았습니다.");
    // Tapped while the first draw is still being finished, so it must not be paid for: one
    // purchase is recorded in all.
    game->tapText("능력치새로받기");
    select("Shark");
    game->advance(3s);
    EXPECT_EQ(sent("buygoods").size(), 1u);
    EXPECT_NE(account().skins.at(0).enchant, 104000006);
    // The game's own copy has to match the account. The figures on the page are those of the
    // shark, which is selected by now and keeps its old abilities.
    EXPECT_EQ(webInfo().getInvenData(kTruck)->Enchant, account().skins.at(0).enchant);
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"2/9", "3/9"}));
    expectBalances();
}

TEST_F(Inventory, TheGridAndItsBarStopAtTheLastColumn) {
    open();
    const Point start = HardwareInfo::start();
    // Pulls 495 to the left, but the grid gives way by only 271. The sprite, five columns of 134
    // from the first at 24, moves from 694 to 423.
    game->drag(start + Point{500, 150}, start + Point{5, 150});
    game->saveScreen("inventory-scrolled");
    EXPECT_EQ(game->findSprite("skin_thumnail_s", "Skin_Centaur").value().x - start.x, 24 + 5 * 134 - 271);
    EXPECT_EQ(game->findSprite("scroll_bar_2").value().x - start.x, 22 + 177);
    EXPECT_FALSE(game->findSprite("inventory_select"));
}

TEST_F(Inventory, WithoutItsListsItSellsNothing) {
    server().faults().garble("InventoryInfo");
    server().faults().garble("goodslist", 2);
    open();
    EXPECT_FALSE(game->findText("구매"));
    // The skins come from the account, so their figures still appear although nothing can be
    // bought for them.
    openWithTwoSkins();
    select("Shark");
    EXPECT_TRUE(game->findText("2/9"));
    EXPECT_FALSE(game->findText("능력치새로받기"));
}

}  // namespace
}  // namespace brakkon::test
