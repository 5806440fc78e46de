/*
 * Exercises the view through what it draws: how the design area fits a screen, how scenes stack,
 * and how popups take touches and answers. Tests put elements on a layer, render with screen() and
 * compare the box of one colour, or read the scene list. The popup fixture collects answers in
 * order, so a test can show several boxes and compare them once at the end.
 */
#include "EngineTest.h"
#include "engine/PopUp.h"
#include "engine/SpriteManager.h"

namespace brakkon::test {
namespace {

TEST(View, WidensTheDesignAreaToTheScreen) {
    // Spare room is halved to get the start. 1280 by 720 keeps the height of 480 and widens to
    // 1280 * 480 / 720 = 853, so the start is (853 - 800) / 2 = 26. 1280 by 800 keeps the width of
    // 800 and grows to a height of 500, which starts it 10 down.
    const struct {
        Size screen, view;
        Point start;
    } cases[] = {{{800, 480}, {800, 480}, {0, 0}},   {{1280, 768}, {800, 480}, {0, 0}},
                 {{1280, 720}, {853, 480}, {26, 0}}, {{854, 480}, {854, 480}, {27, 0}},
                 {{1280, 800}, {800, 500}, {0, 10}}, {{2048, 1536}, {800, 600}, {0, 60}}};
    for (const auto& expected : cases) {
        const ViewHarness game({.stageSize = expected.screen});
        EXPECT_EQ((Size{game.view->_width, game.view->_height}), expected.view) << expected.screen.width;
        EXPECT_EQ(HardwareInfo::start(), expected.start) << expected.screen.width;
    }
}

using Scenes = EngineTest;

TEST_F(Scenes, AreDrawnBottomToTopUnderTheLoadingOverlay) {
    loadButton();
    layer->add<SpriteElement>({0, 0}, "button");
    const auto below = make<UILayer>();
    below->add<SpriteElement>({10, 0}, "button", "OVER");
    view->addRenderScene(below);
    // The green picture spans 10 to 50 and the layer's red one covers 0 to 40, so only the strip
    // from 40 to 50 shows: the scene added second lies underneath.
    EXPECT_EQ(boxOf(screen(), kGreen), (Rect{40, 0, 10, 20}));

    view->spLoading = make<SpriteElement>("button", "OVER");
    view->isLoading = true;
    EXPECT_EQ(boxOf(screen(), kRed), Rect{});

    view->stop();
    EXPECT_EQ(boxOf(screen(), kGreen), Rect{});
}

TEST_F(Scenes, MayBeChangedByTheSceneThatIsBeingDrawn) {
    SpriteBuilder().picture({8, 8}, kRed).label("DEFAULT", {{.delay = 2, .event = "End"}}).push("intro");
    loadPushed();
    const std::size_t before = Object::liveCount();
    {
        // The block drops the test's own reference, so the handler's changeScene() can let go of
        // the scene while it is still being drawn.
        const auto first = make<UILayer>();
        view->addRenderScene(first);
        view->changeScene(first);
        first->add<SpriteElement>({}, "intro")->frameEvent("End").connect(first.get(), [&] {
            SpriteManager::getInstance().dispose("intro");
            view->changeScene(layer);
        });
    }
    screen();

    EXPECT_EQ(view->presentScene, layer);
    EXPECT_THAT(view->getScenes().items(), testing::ElementsAre(layer));
    // Less, not equal: the intro sprite was already loaded when the count was taken, and the
    // handler disposes of it too.
    EXPECT_LT(Object::liveCount(), before);
}

struct Popups : EngineTest {
    Popups() {
        for (const std::string name : {"btn_gray_s", "btn_close", "popup_bg", "popup_img"}) {
            SpriteManager::getInstance().push("assets/sprite/" + name + ".spr", Source::Package);
        }
        installResources();
        SpriteManager::getInstance().push("/ui/common/dimm.spr");
        loadButton();
        layer->add<UIElement>({10, 10}, "button")->touchEnd.connect(&owner, [this] { ++pageTaps; });
    }

    void show(PopUp::Type type) {
        PopUp::show("게임 서버와의 연결이\n끊어졌습니다.", type)->result.connect(&owner, [this](auto answer) {
            answers.push_back(answer);
        });
    }

    int pageTaps = 0;
    std::vector<PopUp::Answer> answers;
};

TEST_F(Popups, AnswerOnceAndGiveTheLoadingOverlayBack) {
    view->isLoading = true;
    show(PopUp::YES_NO);
    EXPECT_FALSE(view->isLoading);
    saveScreen("popup");
    tapText("아니오");
    EXPECT_TRUE(view->isLoading);

    show(PopUp::DEFAULT);
    tapText("확인");
    show(PopUp::DEFAULT);
    tapSprite("btn_close");
    show(PopUp::CHARGE);
    saveScreen("popup-charge");
    tapText("탄 구매하러가기");

    EXPECT_THAT(answers, testing::ElementsAre(PopUp::NO, PopUp::YES, PopUp::NO, PopUp::YES));
    EXPECT_EQ(view->getScenes().size(), 1u);
    EXPECT_THAT(missing(), testing::IsEmpty());
}

TEST_F(Popups, StayOverWhatIsShownAfterThem) {
    const auto popup = PopUp::show("게임 서버와의 연결이\n끊어졌습니다.");
    const auto later = make<UILayer>();
    view->addPopUP(later);
    EXPECT_THAT(view->getScenes().items(), testing::ElementsAre(layer, later, popup));
}

TEST_F(Popups, LockOnlyAPageBeneathThem) {
    show(PopUp::DEFAULT);
    tap({20, 20});
    EXPECT_EQ(pageTaps, 1);
    tapText("확인");

    // The tap at 20, 20 falls on the button at 10, 10. It got through above, and is blocked only
    // once changeScene() has made the layer the page.
    view->changeScene(layer);
    show(PopUp::DEFAULT);
    tap({20, 20});
    EXPECT_EQ(pageTaps, 1);
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace brakkon::test
