// A tank on the map, as missiles, barrels, mines and the gauge know it. The match's and the lesson's tanks
// add what becomes of an aim. Hit points, deaths and buffs are told to it; it decides none of them.
#pragma once

#include <memory>

#include "base/Signal.h"
#include "battle/GameObject.h"
#include "battle/tank/Aim.h"
#include "battle/tank/Buff.h"
#include "battle/tank/InputController.h"
#include "battle/tank/TankPhysics.h"
#include "data/TankInfo.h"

namespace brakkon {

class BattleScene;
class ControlUI;
class DefaultGunBarrel;
class HPBar;
struct NetworkShotInfo;

// It faces right while `_isFlipX` is set, and loses its turns while `isStop` is.
class Tank : public GameObject {
public:
    // The hit box, from `position`, which is at the tank's feet.
    static constexpr Rect tankRect{-10, -20, 20, 20};

    ~Tank() override;

    // The gauge has been released. `power` is from 0 to 130, or the auto-trajectory item's choice.
    virtual void fire(Aim aim, double power) = 0;
    // The player's tank has driven, or has fallen off the map.
    virtual void reportPosition(Point) { send = position; }
    // Whether it may step onto that column of the map, even if it then falls.
    virtual bool canDriveTo(double /*x*/) const { return true; }

    bool isMine() const;
    bool hasTurn() const;
    bool isFiring() const { return label == "Shot"; }

    // Arms the tank with its default weapon and brings it into view.
    void setTurn();
    // Its shot is over: disarms it and hands over to the game layer.
    void turnEnd();
    // Puts the gauge away and stops the driving.
    void disarm();

    // Uses one of the tank's special weapons; any other name is ignored.
    void changeWeapon(const std::string& name);
    // Plays a shot that the server has decided.
    void shootNetwork(const NetworkShotInfo& notice);
    // The barrel calls this when the "Shot" animation is over.
    void endFiring();

    // Shows a damage (below 0) or a heal on one side of the tank, with a grade word. The caller then sets the
    // hit points that remain.
    virtual void addDamage(int num, bool isOnRight = false, const std::string& message = "");
    int hp() const { return hp_; }
    virtual void setHp(int hp);

    void addBuff(const WeaponData& wd);
    void removeBuff(const WeaponData& wd);

    void setLabel(const std::string& newLabel) override;
    void render(VexelView& view) override;

    // It has left the battle. What it fired or planted leaves with it.
    Signal<> disposed;

    BattleScene& gameScene;
    const std::shared_ptr<const TankInfo> ti;
    const WeaponData& defaultWd;
    TankPhysics physics{*this};
    InputController controller{*this};
    BuffList buffs{*this};
    const Ref<ControlUI> controlUI;
    Ref<DefaultGunBarrel> gunBarrel;

    int maxhp;
    bool isLive = true;
    bool isTankMove = true;
    bool isAutoTrajectory = false;
    // From the start of a shot until turnEnd().
    bool isShotRunning = false;
    // The numbers shown since the turn or shot began; each stands a little further on.
    int damageCount = 0;
    // Where the player's tank last reported itself, and where the opponent's walks to.
    Point send;
    Point target;

protected:
    // Radians a frame.
    static constexpr double kTiltSpeed = 0.03;

    // The record has a model, and the scene its terrain.
    Tank(BattleScene& scene, std::shared_ptr<const TankInfo> info);

    double hpShare() const;
    // How far to the right of a number of so many digits its grade word stands.
    virtual double wordShift(std::size_t digits) const;
    virtual void followSlope();
    void onDispose() override;

private:
    void resetWeapon() { loadBarrel(defaultWd, defaultWd.sprName); }
    void loadBarrel(const WeaponData& weapon, const std::string& missileName,
                    const WeaponData* boost = nullptr);
    void useEffectItem(const WeaponData& item);
    void showNumber(int num, bool isOnRight, const std::string& message);
    void flinch();
    void playOnce(const std::string& reaction);

    const Ref<HPBar> hpbar_;
    Ref<GameObject> deco_;
    int hp_;
    Handle reactionEnd_;
    bool wasHitWhileFiring_ = false;
};

}  // namespace brakkon
