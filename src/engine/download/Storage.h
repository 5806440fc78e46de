// What the three download classes share: the server's addresses, the rule for names, and the two popups.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Callback.h"

namespace brakkon::storage {

// No single resource comes near it.
inline constexpr std::size_t kLargestFile = 64 << 20;

std::string archiveAddress();
std::string fileAddress(std::string_view name);

// Whether a name from the server stays inside the storage folder.
bool isSafeName(std::string_view name);
std::string pathOf(std::string_view name);

// Tells the player that the network is poor; however the popup is closed, `retry` follows.
void askToRetry(Callback<> retry);
// Tells the player that the storage cannot be used, and then ends the application.
void reportInaccessible();

}  // namespace brakkon::storage
