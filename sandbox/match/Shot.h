// One firing of a weapon, from its tracks to the last notice. It changes the battlefield as it goes; what a
// missile does where it lands is the business of Missiles.h.
#pragma once

#include "sandbox/game/Message.h"
#include "sandbox/match/Flight.h"

namespace brakkon::sandbox {

struct Explosion {
    enum Type { Blast = 0, Guided = 1, Pass = 2, Object = 3, Mark = 4 };

    int sequence = 0;
    Crater crater;
    Type type = Blast;
};

// The weapon of a turn, as the item in use has changed it.
struct Loadout {
    const Weapon* weapon = nullptr;
    int itemIndex = 0;
    int shots = 1;
    double damageFactor = 1;
};

class Shot {
public:
    Shot(Battlefield& battlefield, const Tank& firingTank, const Loadout& loadout, Aim aim);

    // The fire notice first, and then what follows from it.
    const std::vector<Message>& notices() const { return notices_; }
    // About how long the client takes to show it.
    Millis duration() const { return duration_; }
    int coins() const { return coins_; }

    // What a missile's behaviour works with.

    int nextSequence() { return ++field.lastSequence; }
    // Hurts the tanks around the spot, reported under that missile's number.
    void strike(int sequence, Spot spot);
    // Strikes, and carves the weapon's crater at that scale.
    Explosion explode(int sequence, Spot spot, double scale = 1);
    // Adds an explosion to the fire notice. A missile's first must be the point where it lands.
    void record(const Explosion& explosion) { explosions_.push_back(explosion); }
    void announce(Message notice) { notices_.push_back(std::move(notice)); }
    void prolong(Millis span) { duration_ += span; }

    Battlefield& field;
    const Tank& shooter;
    const Weapon& weapon;
    const bool isLeftward;

private:
    struct Hit {
        const Tank* tank;
        int sequence;
        int damage;
        int grade;
        int hpLeft;
    };

    std::vector<Track> launch(Aim aim);
    void reportHits();
    void popCoins(int sequence, const Tank& target, int damage);

    double damage_;
    // Those that no notice has reported yet.
    std::vector<Hit> hits_;
    std::vector<Explosion> explosions_;
    std::vector<Message> notices_;
    Millis duration_;
    int coins_ = 0;
};

// The two lists with which a fire notice and an extra-fire notice end.
void writeMissiles(Message& notice, const std::vector<Track>& tracks,
                   const std::vector<Explosion>& explosions);
// An explosion without its sequence number.
void writeBlast(Message& notice, const Explosion& explosion);

}  // namespace brakkon::sandbox
