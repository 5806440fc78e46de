#include "support/ViewHarness.h"

#include "base/Singleton.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"

namespace brakkon::test {

ViewHarness::ViewHarness(PlatformConfig config) : Harness(std::move(config)) {
    HardwareInfo::setVersion();
    HardwareInfo::setCPUInfo();
    view->start();
}

ViewHarness::~ViewHarness() {
    // Whatever the singletons still hold may reach for the view as it goes.
    view->dispose();
    destroySingletons();
}

void ViewHarness::loadPushed() {
    SpriteManager::getInstance().load();
    SoundManager::getInstance().load();
    settle();
}

}  // namespace brakkon::test
