/*
 * Turns a tank's figures into shares for a graph, and its race into the message that names it.
 */
#include "data/TankInfoData.h"

#include "data/MessageList.h"

namespace brakkon {
namespace {

// The values are message codes that count up from the first, so kOtherRace is 30023 and the order
// matters.
enum RaceMessage { kEarth = 30020, kPluto, kGuardians, kOtherRace };

RaceMessage raceMessage(const std::string& tribe) {
    if (tribe == "earth") return kEarth;
    if (tribe == "pluto") return kPluto;
    if (tribe == "guardians") return kGuardians;
    return kOtherRace;
}

}  // namespace

// `added` is in the figures' own units: power 220 with 55 added gives 275 / 550 = 0.5. Nothing
// caps a share at 1.
TransformInfo::Graph TransformInfo::getGraphPoint_addSkill(const Graph& added) const {
    return {(power + added[0]) / powerMax, (itemPower + added[1]) / itemPowerMax,
            (blHeight + added[2]) / blWidthMax, (defense + added[3]) / defenseMax, (hp + added[4]) / hpMax};
}

std::string TankInfoData::tribeKor() const {
    return MessageList::getInstance().getMessage(raceMessage(tribe));
}

}  // namespace brakkon
