// The lasting effects on a tank, which the client calls buffs and only shows.
#pragma once

#include "sandbox/game/Message.h"
#include "sandbox/store/Catalogue.h"

namespace brakkon::sandbox {

struct Tank;

struct Status {
    enum Kind { Booster, Counter, Shield, Poison, Stop };

    // What an item gives to its user, and what a weapon gives to an enemy that it hits.
    static std::optional<Kind> grantedBy(const Weapon& item);
    static std::optional<Kind> inflictedBy(const Weapon& weapon);

    Kind kind;
    const Weapon* source;
    // Counted in the tank's own turns. A granted one ends when that turn begins, an inflicted one after it.
    int lastTurn;
    // What a shield can still take, or what poison takes each turn. A shield ends at 0.
    int strength;
};

// Gives or renews it. The client shows it when that missile explodes, or at once for 0.
Message bestow(Tank& tank, Status::Kind kind, const Weapon& source, int sequence);
// At the start of a turn: removes those that are over.
std::vector<Message> expireStatuses(Tank& tank, bool isItsTurn);
// Damage that no missile brings, and which never takes the last hit point. The client shows it at once for
// sequence 0, and otherwise at the end of the shot.
Message sap(Tank& tank, int damage, int sequence);

}  // namespace brakkon::sandbox
