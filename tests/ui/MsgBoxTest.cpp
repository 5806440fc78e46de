/*
 * Opens message boxes over a page and checks them from outside, by the texts that are shown and by
 * taps on the screen. The fixture's open ties the answer to the page and collects each flag in
 * answers, so a test sees which button answered and how often. Tests that need another owner or a
 * callback without the flag call MsgBox::open themselves.
 */
#include <gmock/gmock.h>

#include "data/MessageList.h"
#include "engine/SpriteManager.h"
#include "support/PageHarness.h"
#include "ui/MsgBox.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;

class MessageBox : public testing::Test, protected PageHarness {
protected:
    Ref<MsgBox> open(std::string_view text, unsigned flags) {
        auto box = MsgBox::open(*page, text, flags,
                                {page.get(), [this](unsigned flag) { answers.push_back(flag); }});
        step();
        return box;
    }

    const Ref<UILayer_Bytolbar> page = openPage();
    std::vector<unsigned> answers;
};

TEST_F(MessageBox, EachButtonStandsInItsPlaceAndAnswersItsFlag) {
    // 15 shows four buttons. OK with USE_FTANK shows only 확인, and with no flags at all a touch at
    // 596, 130 still answers NO.
    const struct {
        unsigned flags;
        std::vector<std::string> captions;
        Point touch;
        unsigned answer;
    } cases[] = {
        {MsgBox::OK, {"확인"}, {352, 282}, MsgBox::OK},
        {MsgBox::OK | MsgBox::CANCEL, {"확인", "취소"}, {401, 282}, MsgBox::CANCEL},
        {MsgBox::YES | MsgBox::NO | MsgBox::CANCEL, {"네", "아니오", "취소"}, {232, 282}, MsgBox::YES},
        {15, {"네", "아니오", "확인", "취소"}, {281, 282}, MsgBox::NO},
        {MsgBox::GO_CHARGE, {"충전하기"}, {352, 272}, MsgBox::GO_CHARGE},
        {MsgBox::USE_FTANK | MsgBox::GO_CHARGE, {"탱크사용", "2000"}, {312, 272}, MsgBox::USE_FTANK},
        {MsgBox::OK | MsgBox::USE_FTANK, {"확인"}, {312, 272}, MsgBox::OK},
        {0, {}, {596, 130}, MsgBox::NO},
    };
    for (auto [flags, captions, touch, answer] : cases) {
        open("글", flags);
        captions.insert(captions.begin(), "글");
        EXPECT_EQ(texts(), captions);
        tap(touch);
        // The exchange empties the list, so that each case sees only its own answer.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(answer)) << flags;
        EXPECT_EQ(view->getScenes().size(), 1u);
    }
    EXPECT_THAT(missing(), ElementsAre());
}

TEST_F(MessageBox, LooksNumbersUpAndShowsOtherTextsAsTheyAre) {
    // Blanks around a number do not matter. 120159 has no message and gets the general one, while
    // 0 and texts that only contain digits stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {" -201 ", "정보를 불러오지 못했습니다.(-201)"},
        {"120159", "알수없는 메시지(120159)"},
        {"0", "0"},
        {"5개 <b>&amp;\n\n둘째 줄", "5개 <b>&amp;\n\n둘째 줄"},
        {"철수2015님이 탄을 보냈습니다.", "철수2015님이 탄을 보냈습니다."},
    };
    for (const auto& [given, shown] : cases) {
        const auto box = open(given, 0);
        ASSERT_THAT(texts(), ElementsAre(shown));
        EXPECT_NEAR(findText(shown)->center().x, 405, 0.5);
        EXPECT_NEAR(findText(shown)->center().y, 200, 0.5);
        box->dispose();
    }
}

TEST_F(MessageBox, TheReconnectingMessageIsNeverShownAndGetsNoAnswer) {
    // The message is known both by its number and by its text, and the box handed back is already
    // disposed in either case.
    for (const std::string& text : {std::string("2015"), MessageList::getInstance().getMessage(2015)}) {
        EXPECT_TRUE(open(text, MsgBox::OK)->isDisposed());
        EXPECT_EQ(view->getScenes().size(), 1u);
    }
    EXPECT_THAT(answers, ElementsAre());
}

TEST_F(MessageBox, ThePageBeneathTakesNoTouches) {
    int touches = 0;
    page->addButton({10, 10}, "btn_close", {page.get(), [&] { ++touches; }});
    open("글", MsgBox::OK);
    // The box takes this tap; the same one reaches the button once the box is closed.
    tap({30, 30});
    EXPECT_EQ(touches, 0);
    tapText("확인");
    tap({30, 30});
    EXPECT_EQ(touches, 1);
}

// A page that draws itself only once an answer has come, under the box of a failed try.
TEST_F(MessageBox, OneThatStaysOnTopKeepsOverWhatThePageAddsLater) {
    constexpr Point kOk{352, 282};
    open("글", MsgBox::OK)->isKeptOnTop = true;
    int touches = 0;
    const auto row = page->add<UILayer_Bytolbar>({});
    // The button's corner is at 337, 267, so a tap on kOk falls on it too. The first tap still
    // goes to the box, which then closes, and only the second reaches the button.
    row->add<UILayer_Bytolbar>({})->addButton(kOk - Point{15, 15}, "btn_close",
                                              {row.get(), [&] { ++touches; }});
    step();
    tap(kOk);
    EXPECT_THAT(answers, ElementsAre(MsgBox::OK));
    tap(kOk);
    EXPECT_EQ(touches, 1);
}

TEST_F(MessageBox, ACompletionMayOpenAnotherBoxOrEndThePageButDiesWithItsOwner) {
    const auto row = page->add<UILayer_Bytolbar>({});
    MsgBox::open(*page, "행", MsgBox::OK, {row.get(), [] { ADD_FAILURE() << "the row has gone"; }});
    // The answer belongs to the row, so its callback dies here although the box still stands on
    // the page.
    row->dispose();
    tapText("확인");

    const auto second = [this] {
        // Opened from within the first box's answer; its own answer then ends the page under it.
        MsgBox::open(*page, "둘", MsgBox::YES, {page.get(), [this] { page->dispose(); }});
    };
    MsgBox::open(*page, "하나", MsgBox::OK, {page.get(), second});
    tapText("확인");
    EXPECT_THAT(texts(), ElementsAre("둘", "네"));
    tapText("네");
    EXPECT_TRUE(view->getScenes().empty());
}

TEST_F(MessageBox, ShowingAgainReplacesTheTextAndAddsButtons) {
    const auto box = open("", 0);
    box->show("게임중입니다.", MsgBox::OK);
    // update changes the text alone: the button from show stays and still answers.
    box->update("대기방에 없습니다.");
    step();
    EXPECT_THAT(texts(), ElementsAre("대기방에 없습니다.", "확인"));
    tapText("확인");
    EXPECT_THAT(answers, ElementsAre(MsgBox::OK));
}

TEST_F(MessageBox, LongTextsStayInsideTheFrame) {
    const struct {
        const char* screen;
        const char* text;
        unsigned flags;
    } cases[] = {
        {"msgbox-confirm", "구매하시겠습니까?", MsgBox::OK | MsgBox::CANCEL},
        {"msgbox-tank", "5시간 12분 뒤에 사용할 수 있습니다.\n지금 바로 사용하시겠습니까?",
         MsgBox::USE_FTANK},
        {"msgbox-charge",
         "탄 부족! 친구와의 대전 요청을 하실수 없습니다.\n탄은 구매/선물을 통해 추가 획득 할 수 있습니다.",
         MsgBox::GO_CHARGE},
    };
    for (const auto& [screen, text, flags] : cases) {
        const auto box = open(text, flags);
        saveScreen(screen);
        EXPECT_GT(findText(text)->x, findSprite("popup_bg")->x + 8);
        EXPECT_LT(findText(text)->right(), findSprite("popup_bg")->right() - 8);
        box->dispose();
    }
}

TEST(MessageBoxBeforeTheDownload, DoesNotKeepTheDimmerFromLoadingLater) {
    ViewHarness game;
    // The box is shown before the resources are installed, so its dimmer cannot be loaded yet.
    // That early try must not be held against the sprite, or direct would not bring it up later.
    make<MsgBox>("글")->showOnTop();
    game.step();
    game.installResources();
    SpriteManager::getInstance().direct("/ui/common/dimm.spr");
    game.step();
    EXPECT_TRUE(game.findSprite("dimm"));
}

}  // namespace
}  // namespace brakkon::test
