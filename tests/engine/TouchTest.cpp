/*
 * Checks which element receives a press, a move and a release. Buttons write "v" and "^" with
 * their name into a log, so one string shows who heard what and in which order. A layer starts
 * listening with createUI and takes its place in the stack with addPopUP; several tests call the
 * two in different orders to keep these effects apart. The last suite repeats the stacking rules
 * on two stage sizes.
 */
#include "EngineTest.h"
#include "engine/Button.h"

namespace brakkon::test {
namespace {

// A button that writes its presses and releases into `log`.
template <class T = Button>
Ref<T> addLoggedButton(UILayer& to, Point at, const std::string& name, Owner& owner, std::string& log) {
    auto button = to.add<T>(at, "button");
    // The name is copied into the listeners, but the log is referenced and must outlive them.
    button->touchBegin.connect(&owner, [=, &log] { log += name + "v "; });
    button->touchEnd.connect(&owner, [=, &log] { log += name + "^ "; });
    return button;
}

// On a stage whose pixels are not the view's, and whose view is taller than the design area.
struct Touches : EngineTest {
    Touches() : EngineTest({1600, 1200}) { loadButton(); }

    template <class T = Button>
    Ref<T> addButton(UILayer& to, Point at, const std::string& name) {
        return addLoggedButton<T>(to, at, name, owner, log);
    }

    std::string log;
};

TEST_F(Touches, ThePressedElementKeepsTheTouchWhereverItGoes) {
    addButton(*layer, {100, 100}, "under");
    const auto button = addButton(*layer, {100, 100}, "top");
    TouchEvent moved;
    button->touchMove.connect(&owner, [&](const TouchEvent& event) { moved = event; });

    press({110, 110});
    EXPECT_EQ(button->label, "OVER");
    // The point is far outside the button at 100..140, yet the touch stays with the element that
    // took the press, and the release returns it to "DEFAULT".
    move({500, 300});
    release({500, 300});

    EXPECT_EQ(log, "topv top^ ");
    EXPECT_EQ(button->label, "DEFAULT");
    // The stage is 1600 wide for a view of 800, so view x 500 is 1000 in stage pixels.
    EXPECT_EQ(moved.localX, 1000);
    EXPECT_EQ(moved.viewPoint(), (Point{500, 300}));
    EXPECT_EQ(moved.target, button.get());
}

TEST_F(Touches, OnlyTheTopLayerWithAnEnabledElementTakesIt) {
    struct Greedy : UILayer {
        // With isTopCheck off, a layer takes touches without regard to which layer is on top, and
        // does not keep them from the others.
        Greedy() { isTopCheck = false; }
    };
    addButton(*layer, {100, 100}, "page");
    const auto upper = addButton(*addLayer(), {100, 100}, "popup");
    tap({110, 110});
    // A layer whose element under the point is disabled does not count as the top one, so the next
    // tap goes through to the page.
    upper->enable = false;
    tap({110, 110});
    EXPECT_EQ(log, "popupv popup^ pagev page^ ");

    const auto greedy = make<Greedy>();
    greedy->createUI();
    addButton(*greedy, {100, 100}, "greedy");
    log.clear();
    press({110, 110});
    EXPECT_EQ(log, "pagev greedyv ");
}

TEST_F(Touches, HitsTheUnscaledBoxWithoutItsEdgesOrWhatAMaskCutOff) {
    // The fraction is dropped: 100.5 hits although the button was placed at 100.9. The box is
    // 100..140 by 100..120 with its edges excluded. Scaling by 2 does not widen it, so 150 misses.
    const auto button = addButton(*layer, {100.9, 100}, "");
    button->scaleX = 2;
    EXPECT_TRUE(button->hitTest(100.5, 119.5));
    for (const Point miss : {Point{100, 110}, {140, 110}, {120, 100}, {120, 120}, {150, 110}}) {
        EXPECT_FALSE(button->hitTest(miss.x, miss.y)) << miss.x << ',' << miss.y;
    }

    const auto page = make<UILayer>();
    page->moveTo(HardwareInfo::start());
    // The rectangle is relative to the page, which stands at the start of the design area.
    // Subtracting START_Y puts the mask's top at view y 110, between the two points tested.
    button->setMask({0, 110.0 - HardwareInfo::START_Y, 800, 200}, MaskType::MASK_TYPE_V, page);
    step();
    EXPECT_FALSE(button->hitTest(120, 105));
    EXPECT_TRUE(button->hitTest(120, 115));
}

TEST_F(Touches, AToggleFlipsBeforeItsListenersRun) {
    const auto toggle = addButton<ToggleButton>(*layer, {100, 100}, "");
    // This listener runs after the logging one, hence "^" before the state. By then both the label
    // and isToggle have changed.
    toggle->touchEnd.connect(&owner, [&] { log += toggle->label + (toggle->isToggle ? " on " : " off "); });
    tap({110, 110});
    tap({110, 110});
    EXPECT_EQ(log, "v ^ OVER on v ^ DEFAULT off ");
}

TEST_F(Touches, AHandlerMayCloseItsOwnPageAndWhatIsGoneHearsNothing) {
    // Held weakly, so that the test does not keep the page alive while its own button's handler
    // disposes it. The release that follows must find no listener.
    WeakRef<UILayer> page = addLayer();
    addButton(*page, {100, 100}, "close")->touchBegin.connect(&owner, [&] { page->dispose(); });
    addButton(*layer, {300, 100}, "gone")->dispose();
    tap({110, 110});
    tap({10, 10});
    EXPECT_EQ(log, "closev ");
    EXPECT_EQ(view->getScenes().size(), 1u);
}

}  // namespace
}  // namespace brakkon::test

namespace brakkon::test {
namespace {

// A popup that does not dim, over a page's button, on either stage.
struct StackedLayers : EngineTest, testing::WithParamInterface<Size> {
    StackedLayers() : EngineTest(GetParam()) { loadButton(); }

    Ref<Button> addButton(UILayer& to, Point at, const std::string& name) {
        return addLoggedButton(to, at, name, owner, log);
    }

    std::string log;
};

TEST_P(StackedLayers, AClickBelongsToTheTopLayerWhicheverListenedFirst) {
    struct Case {
        const char* what;
        bool pageListensLast;
        bool popupClosesOnPress;
        Point at;
        const char* expected;
    };
    // The page's button covers x 100..140 and the popup's 120..160: 130 lies on both, 110 only on
    // the page's. When the popup closes on the press, the release must not fall through to the
    // page.
    const Case kCases[] = {
        {"over both", false, false, {130, 110}, "popupv popup^ "},
        {"over both, the page listening last", true, false, {130, 110}, "popupv popup^ "},
        {"a popup that closes on the press", true, true, {130, 110}, "popupv "},
        {"past the popup's edge", true, false, {110, 110}, "pagev page^ "},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.what);
        log.clear();
        const auto page = make<UILayer>();
        view->addPopUP(page);
        // addPopUP has already fixed the stacking, so moving createUI before or after the popup's
        // changes only who listens first.
        if (!test.pageListensLast) page->createUI();
        addButton(*page, {100, 100}, "page");
        const auto popup = addLayer();
        const auto button = addButton(*popup, {120, 100}, "popup");
        if (test.popupClosesOnPress) button->touchBegin.connect(&owner, [&] { popup->dispose(); });
        if (test.pageListensLast) page->createUI();

        click(test.at);
        EXPECT_EQ(log, test.expected);
        page->dispose();
        // In the case that closes on the press this is the second dispose of the same popup, so
        // dispose must tolerate being repeated.
        popup->dispose();
    }
}

// The width names each instance. Test names must be unique, so a further stage with one of these
// widths would need another naming.
INSTANTIATE_TEST_SUITE_P(Stages, StackedLayers, testing::Values(Size{800, 480}, Size{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace brakkon::test
