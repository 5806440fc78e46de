// One wait for both registries.
#pragma once

#include "base/Callback.h"

namespace brakkon {

// Loads the sprites and the sounds that have been pushed, and calls back when both batches have ended:
// before this returns, if both are empty.
void loadSpritesAndSounds(const Callback<>& onLoaded);

}  // namespace brakkon
