// What one tank's weapon does to the battlefield, and the notices that tell of it. A shot is an attack, and
// so is the explosion of a mine or of a nuke.
#pragma once

#include "sandbox/game/Message.h"
#include "sandbox/match/Battlefield.h"

namespace brakkon::sandbox {

struct Explosion {
    enum Type { Blast = 0, Guided = 1, Pass = 2, Object = 3, Mark = 4 };

    int sequence = 0;
    Crater crater;
    Type type = Blast;
};

class Attack {
public:
    struct Hit {
        Tank* tank;
        int sequence;
        int damage;
        int grade;
        int hpLeft;
    };

    // `factor` is on top of the attacker's own strength.
    Attack(Battlefield& battlefield, Tank& attacker, const Weapon& usedWeapon, double factor);

    const std::vector<Message>& notices() const { return notices_; }
    // The client has shown it within this time.
    Millis duration() const { return duration_; }
    int coins() const { return coins_; }

    int nextSequence() { return ++field.lastSequence; }
    // Hurts the tanks around the spot, reported under that missile's number.
    void strike(int sequence, Spot spot);
    // Strikes, and carves the weapon's crater at that scale.
    Explosion explode(int sequence, Spot spot, double scale = 1);
    // Those of the last strike.
    const std::vector<Hit>& enemyHits() const { return enemyHits_; }
    void announce(Message notice) { notices_.push_back(std::move(notice)); }
    void prolong(Millis span) { duration_ += span; }

    Battlefield& field;
    Tank& shooter;
    const Weapon& weapon;
    const double damageFactor;
    // Only where the client can show a counter-attack.
    bool canBeCountered = false;
    // Which missile of a volley the client shows landing last depends on its frames. So each of their hits
    // carries the hit points that the whole volley leaves.
    bool isVolley = false;

protected:
    void announceFirst(Message notice) { notices_.insert(notices_.begin(), std::move(notice)); }
    void reportHits();

private:
    void report(const std::vector<Hit>& hits);
    void answer(const Hit& hit);
    void popCoins(const Hit& hit);

    // Those that no notice has reported yet.
    std::vector<Hit> hits_;
    std::vector<Hit> enemyHits_;
    std::vector<Message> notices_;
    Millis duration_;
    int coins_ = 0;
    bool isCountered_ = false;
    bool hasCutIn_ = false;
};

}  // namespace brakkon::sandbox
