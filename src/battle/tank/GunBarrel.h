// A barrel turns a shot into missiles: it plays the tank's firing animation, launches at its "Shot" event,
// waits for the missiles to end and then ends the turn. Each serves one turn.
#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "base/Object.h"
#include "battle/RowTimer.h"
#include "battle/tank/Aim.h"
#include "data/WeaponData.h"
#include "net/MatchRecords.h"

namespace brakkon {

class Missile;
class Tank;

// One missile a shot.
class DefaultGunBarrel : public Object {
public:
    DefaultGunBarrel(Tank& owner, const WeaponData& weapon, std::string missileName);

    // A shot that the server has decided. While another is under way, the notice waits.
    void shootNetwork(const NetworkShotInfo& notice);
    // A shot without a server. A weapon that fires several times repeats the aim.
    void shoot(Aim aim);
    // All of its shots have been fired and have ended.
    bool isSpent() const { return shotCount_ >= std::max(shotNum, 1); }

    // 0 is ignored.
    void setDamageRate(double rate);

    int shotNum;
    // Missiles set these: at the end of the shot, the shooter's avatar cuts in, and a counter-attack
    // strikes back.
    bool isAvataView = false;
    bool isCounter = false;

protected:
    // The shell leaves. These say through `missileNum` how many missiles the shot waits for.
    virtual void shootPlayNetwork();
    virtual void shootPlay();
    // Without a skin: a shot of the server sounds like the tank's own weapon, one of the lesson like the
    // weapon that is fired.
    virtual const std::string& shootSound() const;

    // Launches that track of the notice that is being played.
    void makeMissileNetwork(std::size_t track);
    // Launches the held aim, moved by a missile row.
    void makeMissile(const MissileInfo& row = {});

    std::size_t trackCount() const { return nsis_.front().tracks.size(); }

    Tank& tank;
    const WeaponData& wd;
    std::size_t missileNum = 1;

private:
    void startDueShot();
    void takeStand(const NetworkShotInfo& notice);
    void onShellLeaves();
    Ref<Missile> newMissile();
    void launch(const Ref<Missile>& missile);
    void turnEndHandler();
    void reflect();
    void endShot();

    std::string missileName_;
    double damageRate_ = 1;
    // The fire notices, the one that is being played first; or else the local aim.
    std::deque<NetworkShotInfo> nsis_;
    std::optional<Aim> aim_;
    // From the start of a shot until its last missile has ended.
    bool isUnderWay_ = false;
    std::size_t missileCount_ = 0;
    int shotCount_ = 0;
};

// A salvo: one missile for each missile row of the weapon, the rows' delays apart.
class BalancerGunBarrel : public DefaultGunBarrel {
public:
    using DefaultGunBarrel::DefaultGunBarrel;

protected:
    void shootPlayNetwork() override;
    void shootPlay() override;
    const std::string& shootSound() const override;
    void onDispose() override;

private:
    RowTimer timer_;
};

// The barrel of the class that the weapon names.
Ref<DefaultGunBarrel> makeGunBarrel(Tank& tank, const WeaponData& weapon, const std::string& missileName);

}  // namespace brakkon
