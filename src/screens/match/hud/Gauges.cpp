/*
 * Turns a point count into the fill of three stars, and a count of seconds into the fill of a bar
 * that moves on by itself with each frame it draws.
 */
#include "screens/match/hud/Gauges.h"

#include "engine/SoundManager.h"
#include "platform/Loop.h"

namespace brakkon {
namespace {

constexpr double kStarSpacing = 33;
constexpr int kPointsPerStar = 60;
constexpr const char* kStarLostSound = "/sound/etc/starDel.mus";

constexpr double kSecondsToFever = 150;

}  // namespace

StarLayer::StarLayer() {
    double x = 0;
    for (Ref<ProgressBar>& star : stars_) {
        star = add<ProgressBar>({x, 0}, "star", "DEFAULT", true);
        star->value = 1;
        x += kStarSpacing;
    }
}

void StarLayer::setValue(int point) {
    // Points outside 0 to 179 are ignored, which keeps the index below within the three stars.
    if (point < 0 || point >= kPointsPerStar * std::ssize(stars_)) return;
    const int left = point % kPointsPerStar;
    if (left == 0) SoundManager::getInstance().play(kStarLostSound);
    // With 130 points, 130 / 60 picks the third star and the remainder of 10 fills a sixth of it.
    stars_[static_cast<std::size_t>(point / kPointsPerStar)]->value = 1.0 * left / kPointsPerStar;
}

void FeverBar::setSecondsLeft(int seconds) {
    // 150 seconds left give an empty bar, 30 seconds give 0.8.
    value = (kSecondsToFever - seconds) / kSecondsToFever;
}

void FeverBar::render(VexelView& view) {
    if (value >= 1 && !text_) {
        text_ = make<SpriteElement>("fevertime_txt");
        text_->parentLayer = this;
    }
    if (text_) return text_->render(view);
    ProgressBar::render(view);
    // One frame's share of the 150 seconds.
    value += 1 / (Loop::kFramesPerSecond * kSecondsToFever);
}

}  // namespace brakkon
