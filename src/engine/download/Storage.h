// What the three download classes share: the server's addresses, the rules for names and places, and the two
// popups.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"

namespace brakkon::storage {

// No single resource comes near it.
inline constexpr std::size_t kLargestFile = 64 << 20;

std::string archiveAddress();
std::string fileAddress(std::string_view name);

// Whether names from the server can all be written side by side in the storage folder: each stays inside
// it, keeps clear of what the player owns there and is short enough, and none is both a file and a folder.
// A folder's name ends with "/".
bool areWritable(const std::vector<std::string>& names);
std::string pathOf(std::string_view name);
// Makes the folders on the way to a name (and the name itself, for a folder), and removes what stands where
// they or the file belong: a file or a link where a folder goes, a folder where the file goes. Adds each
// folder that it makes to `made`. False when the storage cannot be written.
bool makeWayFor(std::string_view name, std::vector<std::string>* made = nullptr);

// Tells the player that the network is poor; however the popup is closed, `retry` follows.
void askToRetry(Callback<> retry);
// Tells the player that the storage cannot be used, and then ends the application.
void reportInaccessible();

}  // namespace brakkon::storage
