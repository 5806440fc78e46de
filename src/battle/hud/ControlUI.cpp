/*
 * Turns a drag into a tank's shot. setLocation() fixes where the drag starts, initControlUI()
 * renews the angle and the strength as the finger moves, and shoot() fires or goes back to the
 * ring. While the gauge shows, subrender() solves anew the powers that would reach other living
 * tanks and keeps them in marks_, from which shoot() picks when the auto-trajectory item is on.
 * render() has to come before subrender() in a frame, because it places the element on the screen.
 */
#include "battle/hud/ControlUI.h"

#include <algorithm>
#include <cmath>

#include "base/NMath.h"
#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/hud/BattleHud.h"
#include "battle/missiles/FlightPath.h"
#include "data/MyInfo.h"
#include "engine/VexelView.h"

namespace brakkon {
namespace {

// Design pixels: the drag that gives full power, and the gauge's length.
constexpr double kFullDrag = 150;
constexpr double kGaugeLength = 205;
constexpr double kLeastValue = 0.2;
constexpr int kLeastMarkedPower = 10;
// The marks aim a little above a tank's feet.
constexpr Point kAimPoint{0, -5};
// A drag within this many degrees of the right turns the tank to the left.
constexpr double kLeftFacingBand = 95;

// A positive half goes up; every negative value goes down.
int roundPower(double power) {
    // fmod() keeps the sign of the power, so a negative one never gets to 0.5: 12.5 gives 13, 12.4
    // gives 12, and -12.2 gives -13.
    return toInt32(std::fmod(power, 1) >= 0.5 ? std::ceil(power) : std::floor(power));
}

}  // namespace

// Solves the flight for its time along the two diagonals, where neither a level nor an upright shot divides
// by zero.
std::optional<int> powerToReach(Point offset, double degrees, int wind) {
    const double radians = degrees * ZoGlobals::GAME_PI / 180;
    const double rising = offset.x - offset.y;
    const double falling = offset.x + offset.y;
    const double risingShare = std::cos(radians) + std::sin(radians);
    const double fallingShare = std::cos(radians) - std::sin(radians);
    const double risingPull = (wind / FlightPath::kWindDivisor - 0.5) * FlightPath::GAME_G;
    const double fallingPull = (wind / FlightPath::kWindDivisor + 0.5) * FlightPath::GAME_G;

    // Along each diagonal, distance = power * share * time + pull * time squared. Taking the power
    // out of the two equations leaves a quadratic without a linear term, whose roots differ only
    // in sign, so the size of the first will do.
    const double time =
        std::abs(NMath::Get2DimensionResult(fallingPull - risingPull / risingShare * fallingShare, 0,
                                            rising / risingShare * fallingShare - falling)[0]);
    if (std::isnan(time)) return std::nullopt;
    return roundPower((rising - risingPull * time * time) / risingShare / time);
}

ControlUI::ControlUI(Tank& tank)
    : GameUIObject("control", "BG"), tank_(tank), sp_(make<SpriteElement>("control", "MOVE")) {
    hasOverLabel = false;
    disarm();
}

void ControlUI::arm() {
    // The angle of the last aim stays; a strength of 0 counts as a short drag until the finger
    // moves.
    aim_.value = 0;
    enable = true;
    showRing();
}

void ControlUI::disarm() {
    enable = visble = showGauge_ = false;
}

void ControlUI::showRing() {
    visble = true;
    sp_->setLabel("MOVE");
    sp_->isStop = false;
}

void ControlUI::initControlUI(Point finger) {
    showGauge_ = true;
    sp_->setLabel("STOP");
    sp_->isStop = true;

    const Point drag = finger - start_;
    // Cut to whole pixels and capped: 75 gives 0.5, and 150 or more gives 1. A drag of 29.9 counts
    // as 29, which shoot() finds too short, while 30 gives 0.2 and fires.
    aim_ = {std::atan2(drag.y, drag.x), std::min(1.0, toInt32(std::hypot(drag.x, drag.y)) / kFullDrag)};
}

bool ControlUI::shoot() {
    showGauge_ = visble = false;
    if (tank_.isAutoTrajectory && tank_.gameScene.isMatch()) {
        // The marks are those of the last subrender().
        fire(nearestPower());
        return false;
    }
    if (aim_.value < kLeastValue) {
        showRing();
        return false;
    }
    fire(aim_.value * ZoGlobals::POWER);
    return true;
}

void ControlUI::fire(double power) {
    tank_.gameScene.gameUILayer->isShoot = true;
    tank_.fire(aim_, power);
}

int ControlUI::nearestPower() const {
    const auto gap = [this](Mark mark) { return std::abs(mark.power - aim_.value * ZoGlobals::POWER); };
    // With marks at 40 and 75, a drag worth 60 takes 75. A tie goes to the earlier mark.
    return std::ranges::min(marks_, {}, gap).power;
}

bool ControlUI::hitTest(double x, double y) {
    // Drawing leaves the label at the last part drawn, so the ring's own is put back before the
    // test.
    label = "BG";
    return GameUIObject::hitTest(x, y);
}

void ControlUI::render(VexelView& view) {
    move(view);
    if (!visble) return;
    // Undoes the zoom that move() has taken.
    scaleX = scaleY = 1;
    sp_->moveTo(absolutePosition());
    sp_->render(view);
}

void ControlUI::subrender(VexelView& view) {
    if (!visble || !showGauge_) return;
    tank_._isFlipX = std::abs(aim_.dragDegrees()) >= kLeftFacingBand;

    rotation = aim_.angle;
    renderLabel(view, "GAUGE_BG");
    label = "GAUGE";
    renderMask(view, aim_.value, Direction::RIGHT_TO_LEFT);
    view.setUVBuffer();

    // Without the item the marks are solved for still air, and the player has to allow for the
    // wind.
    getPower(tank_.isAutoTrajectory);
    for (const Mark mark : marks_) {
        if (mark.power > kLeastMarkedPower && mark.power < ZoGlobals::POWER) renderMark(view, mark);
    }
}

void ControlUI::getPower(bool isWind) {
    marks_ = {};
    auto mark = marks_.begin();
    for (const auto& other : tank_.gameScene.gameLayer->tanks) {
        // Once the array is full, further tanks are passed over. A tank that no flight reaches
        // takes up no place.
        if (other == &tank_ || !other->isLive || mark == marks_.end()) continue;
        const Point offset = other->position - tank_.position + kAimPoint;
        if (const auto power = powerToReach(offset, aim_.shotDegrees(), isWind ? tank_.gameScene.wind : 0)) {
            *mark++ = {*power, !other->isMine()};
        }
    }
}

void ControlUI::renderMark(VexelView& view, Mark mark) {
    const Point centre = absolutePosition();
    // Half of the full power lies 102 pixels out, on the side away from the finger.
    const int along = toInt32(1.0 * mark.power / ZoGlobals::POWER * kGaugeLength);
    moveTo(centre - Point{std::cos(rotation), std::sin(rotation)} * along);

    // The gauge is upside down when it points right; the flips put the skull and the word upright again.
    _isFlipY = tank_._isFlipX;
    renderLabel(view, "SKULL");
    if (mark.isEnemy && MyInfo::getInstance().leagueType == 0) {
        _isFlipX = tank_._isFlipX;
        renderLabel(view, "ENEMY");
    }

    // The next mark measures from this position, so it must be the centre again.
    _isFlipX = _isFlipY = false;
    moveTo(centre);
}

void ControlUI::renderLabel(VexelView& view, const char* part) {
    label = part;
    GameUIObject::render(view);
}

}  // namespace brakkon
