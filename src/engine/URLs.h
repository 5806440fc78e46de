// Where resources are kept and where they come from.
#pragma once

#include <string>
#include <string_view>

namespace brakkon::URLs {

inline constexpr std::string_view FOLDER_NAME = "Vandrel";

// The storage folder, without a final "/". Resource paths such as "/ui/common/dimm.spr" are appended to it.
std::string SDCARD();
// The resource server's base address, with a final "/".
const std::string& RESOURCE();

}  // namespace brakkon::URLs
