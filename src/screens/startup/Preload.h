// The sprites and sounds that are loaded once, on the way to the lobby, and that later screens draw by
// name without loading them.
#pragma once

namespace brakkon {

// Pushes them all for the next batch.
void pushPreload();

}  // namespace brakkon
