/*
 * Moves a falling position by one step a frame and tells whether it has met a tank or the ground
 * or has left the map. Tanks are tested first, at the position before the step, and the ground
 * afterwards at the new x.
 */
#include "battle/Descent.h"

#include "base/Numbers.h"
#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/map/GeoLayer.h"

namespace brakkon {
namespace {

// The box is a step higher than the tank, so that no step jumps over it.
bool meets(const Descent& descent, const Tank& tank) {
    const auto isBetween = [&](double low, double value, double high) {
        return descent.touchesEdges ? low <= value && value <= high : low < value && value < high;
    };
    const Point offset = descent.position - tank.position;
    constexpr Rect kBox = Tank::tankRect;
    return isBetween(kBox.x, offset.x, kBox.right()) &&
           isBetween(kBox.y - descent.step.y, offset.y, kBox.bottom());
}

}  // namespace

Descent::Outcome Descent::advance(const Tank& shooter) {
    const BattleScene& scene = shooter.gameScene;
    for (const auto& tank : scene.gameLayer->tanks) {
        if (tank == &shooter || !meets(*this, *tank)) continue;
        // Wherever in the box the contact was, the position ends one pixel below its top edge.
        position.y = tank->position.y + Tank::tankRect.y + 1;
        return Outcome::Contact;
    }

    position.x += step.x;
    const int ground = scene.geoLayer->getTopPoint(toInt32(position.x), toInt32(position.y));
    // With y at 100 and a step of 5, ground at 103 stops the fall at 103. Ground at 105 does so
    // only in the next frame.
    if (ground < position.y + step.y) {
        position.y = ground;
        return Outcome::Contact;
    }
    position.y += step.y;
    return position.y > scene.mapHeight ? Outcome::BelowMap : Outcome::Falling;
}

}  // namespace brakkon
