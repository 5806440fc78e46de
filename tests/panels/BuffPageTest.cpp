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

TEST_F(BuffPageTest, RestoresAStoredChoiceThatTheCoinsReachAndClosingKeepsIt) {
    web().req_GOODSLIST();
    settle();
    stored = {70, 999, 60};
    setCoins(1200);
    open();
    EXPECT_EQ(chosenCount(), 2);
    tap(kBuff60);
    tapSprite("btn_close");
    EXPECT_THAT(stored, ElementsAre(70, 999, 60));
}

TEST_F(BuffPageTest, TheCoinsHoldBackBuffsFromTheFirstTouchOrFromADroppedChoice) {
    // Enough for 65 (300) but not for 60 (600), which is the fallback's price too.
    setCoins(450);
    for (const bool hasList : {false, true}) {
        if (hasList) web().req_GOODSLIST();
        settle();
        // Nothing to restore, or a choice that costs more than the coins.
        for (const std::vector<int>& before : {std::vector<int>{}, {60, 70}}) {
            SCOPED_TRACE(testing::Message() << hasList << ' ' << before.size());
            stored = before;
            open();
            if (before.empty()) saveScreen(hasList ? "buff-choice-few-coins" : "buff-choice-without-prices");
            EXPECT_THAT(stored, IsEmpty());
            // With nothing stored, nothing is held back before the first touch. A dropped choice holds back
            // what the goods list prices above the coins, and only that: the fallback may be dearer.
            const bool isHeldBack = hasList && !before.empty();
            EXPECT_EQ(findSprite("btn_coin", "OVER").has_value(), isHeldBack);
            // Chosen, taken back and chosen again: the buff just touched stays on offer whatever the coins.
            for (int i = 0; i < 3; ++i) tap(kBuff60);
            EXPECT_EQ(chosenCount(), isHeldBack ? 0 : 1);
            // From then on the prices shown are what the coins are held against.
            tap(kBuff65);
            EXPECT_EQ(chosenCount(), 1);
            tapSprite("btn_close");
        }
    }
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
