/*
 * Chooses sprite file and label together: the upgraded and the plain look are labelled by the
 * tank's file name, a skin by its own name.
 */
#include "screens/lobby/common/TankPictures.h"

#include "data/SkinList.h"
#include "data/TankInfoData.h"
#include "data/TankList.h"

namespace brakkon {

Ref<SpriteElement> TankPictures::of(const TankInfoData& tank, int skin) const {
    if (skin == kUpgradedLook) return make<SpriteElement>(upgraded, tank.fileName);
    const SkinData* worn = skin == 0 ? nullptr : SkinList::getInstance().getSkinForID(skin);
    return worn ? make<SpriteElement>(skinned, worn->name) : make<SpriteElement>(plain, tank.fileName);
}

}  // namespace brakkon
