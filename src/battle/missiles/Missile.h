// The base of every missile. It decides nothing: it flies its path, explodes at the server's point when it
// comes near that, and applies the notices that carry its sequence number. Without a server it explodes where
// it meets the ground. The special kinds replace its steps.
#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "base/MissileKind.h"
#include "battle/GameObject.h"
#include "battle/missiles/FlightPath.h"
#include "battle/tank/Tank.h"
#include "data/WeaponEffectList.h"
#include "net/MatchRecords.h"

namespace brakkon {

class BattleLayer;
class Trajectory;

inline Point explosionPoint(const ExpInfo& record) {
    return mapPoint(record.explosionPosX, record.explosionPosY);
}

// Its label is its state: "Missile" flies with a trail, "SettedMine" flies without, and under any other it
// stands still.
class Missile : public GameObject {
public:
    static constexpr double MISSILE_DISTANCE = 100;

    Missile(Tank& shooter, std::string_view sprite, std::string firstLabel, const WeaponData& weapon);
    ~Missile() override;

    // Lays out the flight from `position`, `_shootAngle` and `_power`, in the wind of the moment.
    void compute();
    // Takes its number, launch point, angle and power from the server's track, and computes.
    void setTrack(const TrackInfo& track);

    // Starts the explosion.
    virtual void hitPoint(Point at);

    void render(VexelView& view) override;

    int seq = 0;
    int _shootAngle = 0;
    // A hundredth of the launch power.
    double _power = 0;
    // The server's records for this missile; it carves the first `drillCount` of them.
    std::vector<ExpInfo> explosions;
    int drillCount = 1;
    bool smaller = false;
    int damage = 0;

    // It has left the battle, however it ended. Not sent when the whole scene ends.
    Signal<> disposed;
    // After `disposed`, if it ended with its explosion.
    Signal<> complete;

protected:
    // One frame of flight.
    virtual void process();
    virtual bool isFlying() const { return label == "Missile" || label == "SettedMine"; }
    // It has come to the server's point, or to the lesson's ground.
    virtual void startHitProcess(Point at);
    // Applies the queued damage, coins and buffs of `seq`. It runs at the impact and again at the end.
    virtual void networkDamage();
    // The sound and the craters; the tanks then settle.
    virtual void explosionNetwork();
    virtual void explosionEndHandler();

    // The pieces of those steps.
    // As networkDamage(), but it leaves the other missiles' entries in a notice, and meets no counter-attack.
    void applyOwnHits();
    std::optional<ExtraShotInfo> takeExtraShot();
    void playExplosionSound() const;
    // Also moves the missile to the crater's bottom, where its explosion is drawn.
    void carve(const ExpInfo& crater);
    // Without a server: hurts the lesson's target if it stands near.
    void hitLessonTarget(Point at);

    BattleLayer& gameLayer() const;
    void onDispose() override;

    // Its shooter. It leaves the battle with it, so while it is in the battle, this is never null.
    const WeakRef<Tank> tank;
    BattleScene& gameScene;
    const WeaponData& wd;
    const WeaponEffect we;

private:
    std::optional<Point> impactPoint() const;
    void leaveSmoke();
    // Arms the cut-in if a queued notice of the shooter asks for it.
    void noteCutIn();
    void applyHit(const DamageSubInfo& hit);
    void meetCounterAttack(const Tank& target);

    std::optional<FlightPath> path_;
    Ref<Trajectory> trajectory_;
    Ref<GameObject> frontEffect_;
};

// The class that flies each kind of missile, named beside the class as
//     template <> struct MissileOf<"DelverMissile"> : std::type_identity<DelverMissile> {};
// The factory builds every kind of the list, so a kind without a class does not compile.
template <MissileKind kind>
struct MissileOf;

// The missile of the ordinary weapons.
class DefaultMissile final : public Missile {
public:
    using Missile::Missile;
};
template <>
struct MissileOf<"DefaultMissile"> : std::type_identity<DefaultMissile> {};

}  // namespace brakkon
