/*
 * Forwards loading to both tanks and disposes the picture that screens share.
 */
#include "data/UserInfo.h"

namespace brakkon {

void UserInfo::loadResource() const {
    tankInfo.loadResource();
    subTankInfo.loadResource();
}

void UserInfo::dispose() {
    disposeAndReset(webImage);
}

}  // namespace brakkon
