// Loading the sprite files of a row, a card or a popup. The lobby frees none of its files: its pages share
// most of them, and the next visit draws without waiting.
#pragma once

#include <initializer_list>

#include "engine/SpriteManager.h"

namespace brakkon {

// Outside any batch: an element draws as soon as its file has arrived.
inline void loadDirectly(std::initializer_list<const char*> files) {
    for (const char* file : files) SpriteManager::getInstance().direct(file);
}

}  // namespace brakkon
