// A player as entered for one match: who it is, with which tanks and which buffs.
#pragma once

#include <algorithm>

#include "sandbox/World.h"

namespace brakkon::sandbox {

struct EnteredTank : OwnedTank {
    OwnedSkin skin;
};

struct JoinRequest {
    // 0 keeps the account's.
    int mainTank = 0;
    int supportTank = kDefaultSupportTank;
    // The friend whose tank is borrowed in its place, or 0.
    int lenderWid = 0;
    std::vector<int> buffs;
};

struct Entrant {
    // Throws a Refusal when the player lacks the energy, the coins or a tank. A support tank that is still
    // resting gives way to the default one, since "one more" repeats the last choice.
    static Entrant of(World& world, int wid, JoinRequest wish = {});
    // A computer opponent whose tank is as far upgraded as the player's.
    static Entrant rivalFor(World& world, const Entrant& player, Dice& dice);

    bool has(Buff buff) const { return std::ranges::count(request.buffs, static_cast<int>(buff)) > 0; }
    // Takes the energy and the buffs' price, and sends the support tank to rest.
    void pay(World& world) const;

    Account account;
    JoinRequest request;
    EnteredTank main;
    EnteredTank support;
};

}  // namespace brakkon::sandbox
