// One firing of a weapon, from its tracks to the last notice; the fire notice comes first. What a missile
// does where it lands is the business of Missiles.h.
#pragma once

#include "sandbox/match/Attack.h"
#include "sandbox/match/Flight.h"

namespace brakkon::sandbox {

// The weapon of a turn, as the item in use has changed it.
struct Loadout {
    const Weapon* weapon = nullptr;
    int itemIndex = 0;
    int shots = 1;
    double damageFactor = 1;
};

class Shot : public Attack {
public:
    Shot(Battlefield& battlefield, Tank& firingTank, const Loadout& loadout, Aim aim);

    // Adds an explosion to the fire notice. A missile's first must be a point of its flight.
    void record(const Explosion& explosion) { explosions_.push_back(explosion); }

    const bool isLeftward;

private:
    std::vector<Track> launch(Aim aim);
    bool isIntercepted(int sequence, const Flight& flight);

    std::vector<Explosion> explosions_;
    // A drone stops all the shells of one shot, and only then has to rest.
    std::vector<Drone*> firedDrones_;
};

// The two lists with which a fire notice and an extra-fire notice end.
void writeMissiles(Message& notice, const std::vector<Track>& tracks,
                   const std::vector<Explosion>& explosions);
// An explosion without its sequence number.
void writeBlast(Message& notice, const Explosion& explosion);

}  // namespace brakkon::sandbox
