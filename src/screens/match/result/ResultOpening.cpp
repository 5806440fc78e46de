/*
 * Plays the opening as a chain of tweens. The constructor starts the ring, the coins, the stars
 * and the win or lose stamp together. The end of a stamp's fall calls brakkPlay(), which drops the
 * next stamp or, when none is left, emits finished. The callbacks hold plain pointers and
 * references, so the group and its sprites have to live as long as the tweens run.
 */
#include "screens/match/result/ResultOpening.h"

#include <algorithm>

#include "data/ResultInfo.h"
#include "engine/SoundManager.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Tweener.h"

namespace brakkon {
namespace {

struct Burst {
    int stars;
    double delay;
};

constexpr Point kStamp{350, 100};
constexpr Point kCoins{344, 207};
constexpr std::array<Point, 3> kBrakkPlaces{{{83, 219}, {167, 219}, {250, 219}}};

constexpr Burst kStampBurst{50, 0.7};
constexpr Burst kBrakkBurst{25, 0.4};
constexpr double kStampStartScale = 3;
constexpr double kRingDelay = 0.8;
constexpr double kRingSeconds = 0.4;

// One star of a burst. It flies off, fades and then takes itself out of the group.
class BurstStar final : public SpriteElement {
public:
    BurstStar(DisplayGroup& group, Point start, double delay)
        : SpriteElement("result_star", random().next() < 0.5 ? "STAR1" : "STAR2"),
          point_(start.x, start.y, kStartAlpha) {
        scaleX = scaleY = kSmallest + random().next();
        alpha = 0;
        // A draw of 0.75 sends the star 200 to the right, half the reach, and one of 0.25 sends it
        // 200 to the left.
        const Point end = start + Point{spread(kReach.x), spread(kReach.y)};
        platform().tweener().to(this, {.values = {{&point_.x, end.x}, {&point_.y, end.y}, {&point_.alpha, 0}},
                                       .seconds = kSeconds,
                                       .ease = Ease::ExpoOut,
                                       .delay = delay,
                                       .onUpdate = [this] { follow(); },
                                       .onComplete = [this, &group] { group.remove(this); }});
    }

private:
    static constexpr Point kReach{400, 300};
    static constexpr double kSmallest = 0.5;
    static constexpr double kStartAlpha = 2;
    static constexpr double kSeconds = 3;
    static constexpr double kTurn = 0.1;

    static Random& random() { return platform().random(); }
    static double spread(double reach) { return (random().next() * 2 - 1) * reach; }

    // The tween moves point_, and this copies it to the sprite. The opacity stays 0 until
    // point_.alpha has dropped below 2, so no star is seen during its delay; then it starts
    // overbright and fades. The turn is a fixed step for each update, whatever time has passed.
    void follow() {
        rotation += kTurn;
        moveTo(point_);
        if (point_.alpha < kStartAlpha) alpha = point_.alpha;
    }

    ExPoint point_;
};

void addBurst(DisplayGroup& group, Point place, Burst burst) {
    for (int i = 0; i < burst.stars; ++i) group.add<BurstStar>(place, group, place, burst.delay);
}

}  // namespace

// The clamp keeps brakkPlay() inside the three places: 5 points give three stamps, and -1 gives
// none.
ResultOpening::ResultOpening(const ResultInfo& ri)
    : brakkPoint_(static_cast<std::size_t>(std::clamp<int>(ri.brakkPoint, 0, kBrakkPlaces.size()))) {
    // An opacity above 1 is overbright, so the stamp lands with a flash.
    constexpr Drop kResultDrop{.delay = 0.5, .seconds = 0.4, .startAlpha = 10};

    SoundManager::getInstance().play(kFanfare);
    playRing();
    add<CoinLayer>(kCoins, ri.playGetCoin + ri.playBonusCoin);
    addBurst(*this, kStamp, kStampBurst);
    drop(*add<SpriteElement>(kStamp, "result_stamp", ri.isWin() ? "result_win" : "result_lose"), kResultDrop);
}

void ResultOpening::playRing() {
    SpriteElement& ring = *add<SpriteElement>(kStamp, "result_circle");
    // Without this the ring would lie there during its delay, before the stamp has landed.
    ring.visble = false;
    platform().tweener().to(&ring, {.values = {{&ring.scaleX, 2}, {&ring.scaleY, 2}, {&ring.alpha, 0}},
                                    .seconds = kRingSeconds,
                                    .delay = kRingDelay,
                                    .onUpdate = [&ring] { ring.visble = true; }});
}

void ResultOpening::brakkPlay() {
    constexpr Drop kBrakkDrop{.delay = 0, .seconds = 0.5, .startAlpha = 0};

    // With two points, two calls drop stamps at places 0 and 1, and the third emits finished. With
    // none, finished comes as soon as the win or lose stamp has landed.
    if (brakkCount_ == brakkPoint_) return finished.emit();
    const Point place = kBrakkPlaces[brakkCount_++];
    SoundManager::getInstance().play(kStarSound);
    addBurst(*this, place, kBrakkBurst);
    drop(*add<SpriteElement>(place, "star_stamp"), kBrakkDrop);
}

// The stamp starts at three times its size, and it is hidden so that the large picture is not seen
// waiting. Each fall ends in one call of brakkPlay(), which keeps the chain going.
void ResultOpening::drop(SpriteElement& stamp, const Drop& plan) {
    stamp.visble = false;
    stamp.scaleX = stamp.scaleY = kStampStartScale;
    stamp.alpha = plan.startAlpha;
    platform().tweener().to(&stamp, {.values = {{&stamp.scaleX, 1}, {&stamp.scaleY, 1}, {&stamp.alpha, 1}},
                                     .seconds = plan.seconds,
                                     .ease = Ease::BounceOut,
                                     .delay = plan.delay,
                                     .onUpdate = [&stamp] { stamp.visble = true; },
                                     .onComplete = [this] { brakkPlay(); }});
}

}  // namespace brakkon
