/*
 * Brings bombs and laser beams down from a record's start point to an explosion. A class hands
 * release() the object to draw and a step, which sets up `go` and `descent`; process() then
 * advances the descent, and on landing drops `go` and starts the hit, or disposes below the map.
 * Bombs release in their constructors, while satellite kinds release only at the "Shot" frame, so
 * a null `go` means either not yet released or already down.
 */
#include "battle/missiles/FallingMissiles.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/effects/Particle.h"
#include "battle/map/GeoLayer.h"

namespace brakkon {
namespace {

constexpr Point kDropStep{0, 30};
constexpr Point kProbeStep{0, 20};
// A bomb that sinks by less than this in a frame would never arrive.
constexpr double kLeastSinking = 0.01;

class Beam final : public GameObject {
public:
    Beam(std::string_view sprite, double length) : GameObject(sprite, "Laser"), length_(length) {}

    void render(VexelView& view) override {
        move(view);
        // The picture is 4 high, so a beam of length 200 is stretched 50 times.
        scaleY *= length_ / kPictureHeight;
        SpriteElement::render(view);
    }

private:
    static constexpr double kPictureHeight = 4;

    double length_;
};

}  // namespace

FallingMissile::FallingMissile(Tank& shooter, std::string_view sprite, const WeaponData& weapon,
                               const ExpInfo& record)
    : Missile(shooter, sprite, "", weapon) {
    seq = record.sourceShotSequence;
    position = mapPoint(record.fireStartX, record.fireStartY);
    // Outside a match the list stays empty, so the explosion carves no crater.
    if (gameScene.isMatch()) explosions = {record};
}

void FallingMissile::release(Ref<GameObject> sprite, Point step) {
    go = std::move(sprite);
    go->position = position;
    descent = {position, step};
}

void FallingMissile::process() {
    // The explosion's frames still come through here, and this keeps them from running the descent
    // again.
    if (!go) return;
    const Descent::Outcome outcome = descent.advance(*tank);
    follow();
    if (outcome == Descent::Outcome::Falling) return;
    go = nullptr;
    if (outcome == Descent::Outcome::BelowMap) return dispose();
    startHitProcess(descent.position);
}

void FallingMissile::render(VexelView& view) {
    Missile::render(view);
    if (go) go->render(view);
}

AimedBomb::AimedBomb(Tank& shooter, const WeaponData& weapon, const ExpInfo& record, double speed)
    : FallingMissile(shooter, weapon.sprName, weapon, record) {
    const Point way = explosionPoint(record) - position;
    const double heading = std::atan2(way.y, way.x);
    // A unit vector times the speed: a way of (30, 40) at speed 10 gives the step (6, 8).
    release(make<GameObject>(type, "SubMissile"), Point{std::cos(heading), std::sin(heading)} * speed);
    go->rotation = heading;
}

void AimedBomb::process() {
    // A level or rising course explodes on the spot. hitPoint() applies no damage, which is left
    // to the end of the missile.
    if (!go || descent.step.y >= kLeastSinking) return FallingMissile::process();
    go = nullptr;
    hitPoint(position);
}

DroppedBomb::DroppedBomb(Tank& shooter, const WeaponData& weapon, const ExpInfo& record)
    : FallingMissile(shooter, weapon.sprName, weapon, record) {
    release(make<GameObject>(type, "SubMissile"), kDropStep);
    gameScene.camera.setTarget(*this);
}

SatelliteMissile::SatelliteMissile(Tank& shooter, std::string_view sprite, const WeaponData& weapon,
                                   const ExpInfo& record)
    : FallingMissile(shooter, sprite, weapon, record) {
    const auto satellite = gameLayer().particles.add<Particle>(type, "Satellite", position);
    satellite->awaitFrameEvent("Shot", this, &SatelliteMissile::shotHandler);
}

void SatelliteMissile::shotHandler() {
    gameScene.camera.setTarget(*this);
    fireLaser();
}

void FallingLaser::fireLaser() {
    release(make<GameObject>(type, "Laser"), kDropStep);
}

void StandingLaser::fireLaser() {
    const int ground = gameScene.geoLayer->getTopPoint(toInt32(position.x), toInt32(position.y));
    // The beam stops at the ground or the map's bottom, whichever is higher: from y 100, with
    // ground at 700 and a map 600 high, it is 500 long.
    release(make<Beam>(type, std::min(ground, gameScene.mapHeight) - position.y), kProbeStep);
    descent.touchesEdges = true;
}

}  // namespace brakkon
