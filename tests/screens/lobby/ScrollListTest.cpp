/*
 * Tests the list that scrolls rows in a window, using rows that show their number and note it when
 * touched. Each list gets a page of its own in the harness, and the tests read its y, which is 131
 * at rest and falls as the list is dragged up. Rows are 76 high and the window is 350, from which
 * the expected positions follow.
 */
#include <gtest/gtest.h>

#include "screens/lobby/common/ScrollList.h"
#include "support/PageHarness.h"
#include "ui/MsgBox.h"

namespace brakkon::test {
namespace {

constexpr ScrollList::Frame kColumn{.position = {379, 131}, .clip = {0, 131, 300, 350}};

struct NumberedRow : ListRow {
    // The row keeps a reference to the list's vector, so it must not be touched after that list is
    // gone.
    NumberedRow(int number, std::vector<int>& touched) {
        add<Label>({100, 20}, std::to_string(number), LabelStyle{});
        uiBg->touchEnd.connect(this, [number, &touched] { touched.push_back(number); });
    }
};

struct NumberedList : ScrollList {
    explicit NumberedList(const Frame& frame) : ScrollList(frame) {}

    // Also serves as a rebuild: reset() comes first and the new rows are numbered from 0.
    void fill(int count) {
        reset(count);
        for (int i = 0; i < count; ++i) addRow(i, make<NumberedRow>(i, touched));
    }

    using ScrollList::bringIntoView;
    std::vector<int> touched;
};

struct ScrollListTest : testing::Test {
    Ref<NumberedList> show(int count, const ScrollList::Frame& frame = kColumn) {
        auto list = make<NumberedList>(frame);
        game.openPage()->addChild(list);
        list->fill(count);
        game.step(2);
        return list;
    }

    PageHarness game;
};

TEST_F(ScrollListTest, ADragStaysBetweenTheFirstAndTheLastRow) {
    // The lowest y is 131 less what does not fit: 4 rows take 304 and do not move, 5 take 380 and
    // give 101, 10 take 760 and give -279.
    for (const auto& [rows, lowest] : {std::pair{4, 131}, {5, 101}, {10, -279}}) {
        const auto list = show(rows);
        game.drag({500, 420}, {500, 0});
        EXPECT_EQ(list->y(), lowest) << rows;
        // One drag covers 339, too little for the 410 of ten rows, so it is done twice.
        game.drag({500, 140}, {500, 479});
        game.drag({500, 140}, {500, 479});
        EXPECT_EQ(list->y(), 131) << rows;
        game.move({500, 200});
        EXPECT_EQ(list->y(), 131) << "the drag has outlived the touch";
    }
}

TEST_F(ScrollListTest, TheOwnRowComesThirdInALongList) {
    // Lists of up to five rows stay put. In longer ones a row from index 3 on is lifted to third
    // place: 131 - 76 * (5 - 2) = -97. The second call must not move it further.
    for (const auto& [rows, own, top] : {std::tuple{5, 4, 131}, {6, 2, 131}, {6, 3, 55}, {6, 5, -97}}) {
        const auto list = show(rows);
        list->bringIntoView(own);
        list->bringIntoView(own);
        EXPECT_EQ(list->y(), top) << own << " of " << rows;
    }
}

TEST_F(ScrollListTest, WhatIsOutsideTheWindowIsNeitherDrawnNorTouched) {
    const auto list = show(20);
    // The list now stands at -69, so row 2 spans 83 to 159. The touch at 125 would meet it but
    // lies above the window; the one at 135 counts.
    game.drag({500, 400}, {500, 200});
    list->touched.clear();
    game.tap({500, 40});
    game.tap({500, 125});
    game.tap({500, 135});
    EXPECT_EQ(list->touched, std::vector{2});
    EXPECT_FALSE(game.findText("1"));
    EXPECT_FALSE(game.findText("8"));
}

TEST_F(ScrollListTest, ARebuildDuringADragEndsItAndKeepsTheRowsInReach) {
    const auto list = show(10);
    game.press({500, 420});
    game.move({500, 20});
    // The finger is still down at -269, which is too far for five rows. The list has to settle at
    // their limit of 101 and ignore the rest of the drag.
    list->fill(5);
    game.move({500, 400});
    EXPECT_EQ(list->y(), 101);
}

TEST_F(ScrollListTest, RowsThatArriveLateStayUnderAnOpenBox) {
    const auto list = show(0);
    // The box is opened before there are rows, so those added later must not end up above it and
    // take its touches.
    MsgBox::open(list->page(), "box");
    list->fill(5);
    game.step(2);
    game.tap({700, 170});
    EXPECT_TRUE(list->touched.empty());
    game.tapText("확인");
    game.tap({700, 170});
    EXPECT_EQ(list->touched, std::vector{0});
}

}  // namespace
}  // namespace brakkon::test
