/*
 * Draws a trail of beads: make() adds some at the missile, and render() drifts, draws and fades
 * them until they are gone.
 */
#include "battle/missiles/Trajectory.h"

#include <cmath>

#include "data/WeaponEffectList.h"
#include "platform/Random.h"

namespace brakkon {
namespace {

constexpr double kFadePerFrame = 0.1;

double randomWithin(double limit) {
    return (platform().random().next() * 2 - 1) * limit;
}

}  // namespace

Trajectory::Trajectory(const WeaponEffect& we) : GameObject(we.particle), particleLevel_(we.particleLevel) {}

void Trajectory::make(Point at, double heading) {
    rotation = heading;
    const double sin = std::sin(heading);
    const double cos = std::cos(heading);
    // The level may be fractional once halved: 5 gives 2.5 and so three beads, spread by up to 5
    // and 2.5.
    for (int i = 0; i < particleLevel_ / 2; ++i) {
        const double tx = randomWithin(particleLevel_);
        const double ty = randomWithin(particleLevel_ / 2);
        particles_.push_back({ExPoint(at.x + tx * sin, at.y, 1), {tx * sin + ty * cos, tx * cos + ty * sin}});
    }
}

void Trajectory::render(VexelView& view) {
    for (auto bead = particles_.rbegin(); bead != particles_.rend(); ++bead) {
        bead->point.x += bead->drift.x;
        bead->point.y += bead->drift.y;
        position = bead->point;
        alpha = bead->point.alpha;
        GameObject::render(view);
        // Lowered after drawing, so a bead starts fully opaque and lasts about ten frames.
        bead->point.alpha -= kFadePerFrame;
    }
    // Erased after the loop, since erasing inside it would invalidate the iterators.
    std::erase_if(particles_, [](const TrajectoryInfo& bead) { return bead.point.alpha <= 0; });
}

}  // namespace brakkon
