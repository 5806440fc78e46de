// What comes down for a carpet missile. Each has one record of the server's, which gives it its number, its
// start and its crater. Its own sprite shows nothing until it explodes.
#pragma once

#include "battle/Descent.h"
#include "battle/missiles/Missile.h"

namespace brakkon {

class FallingMissile : public Missile {
public:
    FallingMissile(Tank& shooter, std::string_view sprite, const WeaponData& weapon, const ExpInfo& record);

    void render(VexelView& view) override;

protected:
    // From now on `go` is drawn, and the descent starts from `position`.
    void release(Ref<GameObject> sprite, Point step);
    void process() override;
    // Moves what is seen of the fall to where the descent has come.
    virtual void follow() { position = go->position = descent.position; }

    Ref<GameObject> go;
    Descent descent;
};

// Flies straight at its crater. Its damage is shown when its explosion is over.
class AimedBomb final : public FallingMissile {
public:
    AimedBomb(Tank& shooter, const WeaponData& weapon, const ExpInfo& record, double speed);

private:
    void process() override;
    void startHitProcess(Point at) override { hitPoint(at); }
};

class DroppedBomb final : public FallingMissile {
public:
    DroppedBomb(Tank& shooter, const WeaponData& weapon, const ExpInfo& record);
};

// A satellite appears at the start, and fires at the "Shot" frame of its animation.
class SatelliteMissile : public FallingMissile {
public:
    SatelliteMissile(Tank& shooter, std::string_view sprite, const WeaponData& weapon, const ExpInfo& record);

private:
    void shotHandler();
    virtual void fireLaser() = 0;
};

class FallingLaser final : public SatelliteMissile {
public:
    using SatelliteMissile::SatelliteMissile;

private:
    void fireLaser() override;
    void follow() override { go->position = descent.position; }
};

// Reaches the ground at once, and stands until an unseen probe has run down it.
class StandingLaser final : public SatelliteMissile {
public:
    using SatelliteMissile::SatelliteMissile;

private:
    void fireLaser() override;
    void follow() override {}
};

}  // namespace brakkon
