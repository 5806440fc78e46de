#include "panels/BuffPage.h"
#include "support/LinkedTest.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of each buff's button.
constexpr Point kBuff60{295, 178};
constexpr Point kBuff61{479, 178};
constexpr Point kBuff65{663, 300};
constexpr Point kBuff70{413, 408};

class BuffPageTest : public LinkedTest {
protected:
    void open() {
        page->addChild(make<BuffPage>());
        step(2);
    }

    std::ptrdiff_t chosenCount() {
        step();
        return std::ranges::count(texts(), "선택해제");
    }

    const Ref<UILayer_Bytolbar> page = openPage();
    std::vector<int>& stored = MyInfo::getInstance().buffArray;
};

TEST_F(BuffPageTest, KeepsWithinTheCoinsAndStartsWithTheChoiceInSlotOrder) {
    web().req_GOODSLIST();
    settle();
    setCoins(1200);
    open();
    tap(kBuff70);
    tap(kBuff60);
    saveScreen("buff-choice");

    // 500 and 600 leave 100, which is less than either of them.
    tap(kBuff65);
    EXPECT_EQ(chosenCount(), 2);
    tap(kBuff70);
    EXPECT_EQ(chosenCount(), 1);
    tap(kBuff65);
    tap(kBuff61);
    EXPECT_THAT(stored, IsEmpty());

    tapSprite("btn_startgame");
    EXPECT_THAT(stored, ElementsAre(60, 65));
    EXPECT_THAT(screens.opened, ElementsAre("room"));
}

TEST_F(BuffPageTest, RestoresAStoredChoiceOnlyWhileTheCoinsReach) {
    stored = {70, 999, 60};
    setCoins(1200);
    open();
    EXPECT_EQ(chosenCount(), 2);
    tap(kBuff60);
    tapSprite("btn_close");
    EXPECT_THAT(stored, ElementsAre(70, 999, 60));

    setCoins(599);
    open();
    tap(kBuff60);
    EXPECT_EQ(chosenCount(), 0);
    EXPECT_THAT(stored, IsEmpty());

    // Without a choice to restore, a buff that costs more than the coins is not on offer either.
    tapSprite("btn_close");
    open();
    saveScreen("buff-choice-few-coins");
    EXPECT_TRUE(findSprite("btn_coin", "OVER"));
    tap(kBuff60);
    tap(kBuff61);
    EXPECT_EQ(chosenCount(), 0);
}

TEST_F(BuffPageTest, OnlyStoresTheChoiceWithoutAConnection) {
    open();
    dropConnection();
    tap(kBuff61);
    tapSprite("btn_startgame");
    EXPECT_THAT(stored, ElementsAre(61));
    EXPECT_THAT(screens.opened, IsEmpty());
    EXPECT_FALSE(view->isLoading);
}

}  // namespace
}  // namespace brakkon::test
