/*
 * Finds the present scene's listeners for the packet classes and prepares values they share, such
 * as popups, shortened nicknames and tank models.
 */
#include "net/packets/Receiving.h"

#include "base/Text.h"
#include "data/MessageList.h"
#include "data/TankInfo.h"

namespace brakkon {
namespace {

constexpr std::size_t kNicknameLength = 8;

}  // namespace

GameLayerListener* gameLayer() {
    auto* match = present<MatchListener>();
    return match ? &match->gameLayerListener() : nullptr;
}

HudListener* hud() {
    auto* match = present<MatchListener>();
    return match ? &match->hudListener() : nullptr;
}

Ref<PopUp> showMessage(int code, PopUp::Type type) {
    return PopUp::show(MessageList::getInstance().getMessage(code), type);
}

std::string readNickname(ExByteArray& body) {
    return std::string(firstCharacters(body.readText(), kNicknameLength));
}

// Both ids must be filled in before the call. A tankDeco1 of 0 means no skin, and sd then keeps
// the value it had.
void resolveModel(TankInfo& tank) {
    tank.setTd(TankList::getInstance().getTankForID(tank.tankID, tank.tankDeco1));
    if (tank.tankDeco1 != 0) tank.sd = SkinList::getInstance().getSkinForID(tank.tankDeco1);
}

}  // namespace brakkon
