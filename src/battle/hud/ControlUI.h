// A tank's aim gauge. It is a ring around the tank until a drag begins; then it shows the direction and the
// power, with a skull at each power that would reach another tank.
#pragma once

#include <array>
#include <optional>

#include "battle/hud/GameUIObject.h"
#include "battle/tank/Aim.h"

namespace brakkon {

class Tank;

// The power with which a shot at that angle passes through a point `offset` away; none if no flight does.
std::optional<int> powerToReach(Point offset, double degrees, int wind);

class ControlUI : public GameUIObject {
public:
    // It starts hidden and takes no touches.
    explicit ControlUI(Tank& tank);

    // The start and the end of the tank's turn.
    void arm();
    void disarm();

    // A drag, in the view's coordinates: where it is measured from, and where the finger is.
    void setLocation(Point start) { start_ = start; }
    void initControlUI(Point finger);
    // The release. A short drag fires nothing, unless the auto-trajectory item chooses the power. Says
    // whether a shot of the player's own power was fired.
    bool shoot();

    bool hitTest(double x, double y) override;
    // The ring, under the tank.
    void render(VexelView& view) override;
    // The scale and its marks while aiming, over the display so that nothing hides them. It also turns the
    // tank to face the shot.
    void subrender(VexelView& view);

private:
    struct Mark {
        int power = 0;
        bool isEnemy = false;
    };

    void showRing();
    void getPower(bool isWind);
    void renderMark(VexelView& view, Mark mark);
    void renderLabel(VexelView& view, const char* part);
    int nearestPower() const;
    void fire(double power);

    Tank& tank_;
    const Ref<SpriteElement> sp_;
    Point start_;
    Aim aim_;
    bool showGauge_ = false;
    // One for each other tank that lives, then zeros.
    std::array<Mark, 4> marks_{};
};

}  // namespace brakkon
