#include "engine/ResourceLoad.h"

#include <memory>

#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"

namespace brakkon {

void loadSpritesAndSounds(const Callback<>& onLoaded) {
    const auto onBatch = [onLoaded, left = std::make_shared<int>(2)] {
        if (--*left == 0) onLoaded();
    };
    SpriteManager::getInstance().complete.connectOnce(&onLoaded.owner(), onBatch);
    SoundManager::getInstance().complete.connectOnce(&onLoaded.owner(), onBatch);
    SpriteManager::getInstance().load();
    SoundManager::getInstance().load();
}

}  // namespace brakkon
