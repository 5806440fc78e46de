/*
 * Adds the server and the display slot to a battle tank: shots and positions are sent as requests,
 * while hit points and death are passed on to the slot.
 */
#include "screens/match/DefaultTank.h"

#include "net/CommunicationManager.h"
#include "net/Requests.h"
#include "screens/match/hud/UserSlot.h"

namespace brakkon {

DefaultTank::DefaultTank(BattleScene& scene, std::shared_ptr<const TankInfo> info, Ref<UserSlot> slot)
    : Tank(scene, std::move(info)), userSlot(std::move(slot)) {}

DefaultTank::~DefaultTank() = default;

// Nothing flies until the server's fire notice arrives.
void DefaultTank::fire(Aim aim, double power) {
    CommunicationManager::getInstance().send(
        pkGAME_SHOT_FIRE_REQ(ti->tankOrderIndex, position, aim.shotDegrees(), power));
}

void DefaultTank::reportPosition(Point at) {
    // Here the move is sent as well as handled locally, unlike fire(), which only asks.
    CommunicationManager::getInstance().send(pkGAME_TANK_MOVE_REQ(ti->tankOrderIndex, at, _isFlipX));
    Tank::reportPosition(at);
}

void DefaultTank::setHp(int hp) {
    // The base class goes first, because hpShare() has to be worked out from the new value.
    Tank::setHp(hp);
    userSlot->setHpShare(hpShare());
}

// Leaves the hit points alone, so GameLayer::setBunji() sets them to zero itself beforehand.
void DefaultTank::destroy() {
    isLive = false;
    userSlot->dead();
}

}  // namespace brakkon
