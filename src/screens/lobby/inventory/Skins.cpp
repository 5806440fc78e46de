/*
 * Answers the inventory's questions about a row from the row itself, the player's profile and the
 * client's catalogues. Nothing is kept between calls, so an answer holds only until the row or the
 * profile changes.
 */
#include "screens/lobby/inventory/Skins.h"

#include "data/DecoList.h"
#include "data/SkinList.h"
#include "data/TankInfoList.h"
#include "data/TankList.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

// Has to agree with the two panels that SkinAbilities holds.
constexpr std::size_t kShownAbilities = 2;

}  // namespace

bool isOwned(const WebInvenData& row) {
    return row.InvenSeq != 0;
}

bool isOnMainTank(const WebInvenData& row) {
    // Without the first test, a row on no tank would match a profile whose TankId is 0.
    return row.EquipTank != 0 && row.EquipTank == webInfo().profile().TankId;
}

std::vector<WebInvenData::Ability> shownAbilities(const WebInvenData& row) {
    if (!isOwned(row)) return {};
    auto abilities = row.stat();
    // The minimum keeps resize from padding a shorter list: three abilities become two, but one
    // stays one.
    abilities.resize(std::min(abilities.size(), kShownAbilities));
    return abilities;
}

SkinLook lookOf(const WebInvenData& row) {
    if (row.Type != WebInfo::TYPE::SKIN) {
        const DecoData* deco = DecoList::getInstance().getDecoForID(row.ItemIndex);
        return deco ? SkinLook{.displayName = "장식", .label = deco->name} : SkinLook{};
    }
    // This look is no entry of the skin catalogue; its name and label come from the main tank.
    if (row.ItemIndex == kUpgradedLook) {
        const TankInfoData* tank = TankInfoList::getInstance().getTankInfoData(webInfo().profile().TankId);
        return tank ? SkinLook{"강화 " + tank->tankName, "tank_thumnail_5s", tank->fileName} : SkinLook{};
    }
    const SkinData* skin = SkinList::getInstance().getSkinForID(row.ItemIndex);
    return skin ? SkinLook{.displayName = skin->displayName, .label = skin->name} : SkinLook{};
}

}  // namespace brakkon
