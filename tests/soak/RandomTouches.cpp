#include <map>
#include <set>
#include <typeinfo>

#include <boost/core/demangle.hpp>
#include <fmt/core.h>

#include "Soak.h"
#include "engine/Diagnostics.h"
#include "engine/VexelView.h"
#include "messenger/KakaoInterface.h"
#include "net/Listeners.h"
#include "platform/Loop.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/views/Controls.h"
#include "screens/match/GameLayer.h"
#include "screens/match/GameScene.h"

namespace brakkon::test {
namespace {

// More than the longest match takes, when nobody hits and nobody leaves.
constexpr int kMostTouchesOnOneScreen = 6000;
constexpr int kTouchesInTutorial = 2000;

// The menu and option buttons, log-out, leaving a match, and the two answers to "are you sure".
const std::set<std::string_view> kWaysOut{"btn_menu",   "btn_menu05", "kakao_logout",
                                          "settingBTN", "btn_gray",   "btn_gray_s"};

// A player who touches buttons and whatever else is drawn, and now and then anything at all.
class Monkey : public Owner {
public:
    Monkey(Harness& game, Random& random) : game_(game), random_(random) {
        Diagnostics& diagnostics = Diagnostics::getInstance();
        diagnostics.spriteDrawn.connect(this, [this](std::string_view key, auto, Rect bounds) {
            notice(seen_, bounds);
            if (key.starts_with("btn") || key.starts_with("BTN")) notice(buttons_, bounds);
            if (key.ends_with("_close") && key != "btn_menu_close") notice(waysBack_, bounds);
            if (key == "btn_m_start" || key == "btn_startgame") notice(waysToMatch_, bounds);
            if (kWaysOut.contains(key)) notice(waysOut_, bounds);
        });
        diagnostics.textDrawn.connect(this, [this](auto, Rect bounds) { notice(seen_, bounds); });
    }

    void touch() {
        const double kind = random_.next();
        const Point at = aim();
        for (auto* places : {&seen_, &buttons_, &waysBack_, &waysToMatch_, &waysOut_}) places->clear();
        if (kind < 0.002) {
            platform().stage().pressKey(Key::Back);
            game_.step();
        } else if (kind < 0.01 || (ZoGlobals::sv->presentSceneAs<RoomListener>() && kind < 0.9)) {
            // Waits, above all where every touch on the one button is a way out of the match.
            game_.advance(1s);
        } else if (kind < 0.15) {
            game_.drag(at, anywhere(), 2);
        } else {
            game_.tap(at);
        }
    }

private:
    static void notice(std::vector<Point>& places, Rect bounds) {
        if (screen().contains(bounds.center())) places.push_back(bounds.center());
    }

    static Rect screen() { return {0, 0, 1.0 * ZoGlobals::sv->_width, 1.0 * ZoGlobals::sv->_height}; }
    Point anywhere() { return {random_.next() * screen().width, random_.next() * screen().height}; }

    Point aim() {
        const double kind = random_.next();
        if (const View* own = platform().stage().findView<PushButton>(); own && kind < 0.2) {
            return own->bounds().center() * ZoGlobals::sv->scale;
        }
        // Left to pure chance, a player hardly ever finds the way out of the shops and into a match.
        if (!waysToMatch_.empty() && random_.next() < 0.1) return waysToMatch_.back();
        if (!waysBack_.empty() && random_.next() < 0.08) return waysBack_.back();
        if (!waysOut_.empty() && random_.next() < 0.04) return waysOut_[random_.index(waysOut_.size())];
        const std::vector<Point>& places = kind < 0.5 ? buttons_ : seen_;
        return places.empty() || kind > 0.8 ? anywhere() : places[random_.index(places.size())];
    }

    Harness& game_;
    Random& random_;
    std::vector<Point> seen_;
    std::vector<Point> buttons_;
    std::vector<Point> waysBack_;
    std::vector<Point> waysToMatch_;
    std::vector<Point> waysOut_;
};

std::string presentScreen() {
    const IDisplayLayer* scene = ZoGlobals::sv->presentScene.get();
    return scene ? boost::core::demangle(typeid(*scene).name()) : "none";
}

bool isShotFlying() {
    const GameScene* match = ZoGlobals::sv->presentSceneAs<GameScene>();
    return match && match->layer().missiles.find([](const GameObject&) { return true; });
}

// The ways out that the run must have taken, besides BACK.
struct WaysOut : Owner {
    int logOuts = 0;
    int matchesLeftMidShot = 0;

    // For each start.
    void listen() {
        ki().status.disconnect(this);
        ki().status.connect(this, [this](const StatusEvent& event) {
            if (event.level == KakaoEvent::LOG_OUT) ++logOuts;
        });
    }

    void note(const std::string& from, const std::string& to, bool wasShotFlying) {
        if (from.ends_with("::GameScene") && !to.ends_with("GameResultScene") && wasShotFlying)
            ++matchesLeftMidShot;
    }
};

TEST_F(Soak, RandomTouches) {
    constexpr Size kStages[] = {{800, 480}, {1280, 720}, {1024, 768}};
    Random random(seed);
    server().matches().searchSeconds = 1;
    server().web().hasMonthlyEvent = true;
    // Every other seed begins with the first set-up and the tutorial.
    if (seed % 2 == 0) server().registerPlayer(1);

    std::map<std::string, int> touchesOn;
    WaysOut waysOut;
    const int length = setting("SOAK_TOUCHES", 25'000);
    int left = length;
    while (left > 0 && !HasFailure()) {
        launchInstalled(kStages[random.index(std::size(kStages))]);
        Monkey monkey(*game, random);
        waysOut.listen();
        Ref<IDisplayLayer> screen;
        std::string screenName = "none";
        bool wasShotFlying = false;
        for (int here = 0; left > 0 && !platform().loop().exitCode(); --left, ++here) {
            if (std::exchange(screen, ZoGlobals::sv->presentScene) != ZoGlobals::sv->presentScene) {
                here = 0;
                waysOut.note(std::exchange(screenName, presentScreen()), screenName, wasShotFlying);
            }
            wasShotFlying = isShotFlying();
            // The lessons ask for hits, which chance may never bring. The next start is past them.
            if (here > kTouchesInTutorial && presentScreen().ends_with("TutorialScene")) break;
            if (here > kMostTouchesOnOneScreen) {
                game->saveScreen(fmt::format("soak-stuck-{}", seed));
                FAIL() << "no way on from " << presentScreen();
            }
            if (left % 2000 == 0) refillAccount();
            ++touchesOn[presentScreen()];
            monkey.touch();
        }
        EXPECT_EQ(platform().loop().exitCode().value_or(0), 0);
    }
    for (const auto& [screen, touches] : touchesOn) fmt::print("touches {} {}\n", screen, touches);
    fmt::print("log-outs {}\nmatches left mid-shot {}\n", waysOut.logOuts, waysOut.matchesLeftMidShot);
    // A full run must have taken them.
    if (length >= 25'000) {
        EXPECT_GT(waysOut.logOuts, 0);
        EXPECT_GT(waysOut.matchesLeftMidShot, 0);
    }
}

}  // namespace
}  // namespace brakkon::test
