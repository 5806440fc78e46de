// Where resources are kept and where they come from.
#pragma once

#include <string>
#include <string_view>

namespace brakkon::URLs {

inline constexpr std::string_view FOLDER_NAME = "Vandrel";

// What the player owns in the storage folder, beside the downloaded set: the options (JSON, despite the
// name) and the payment receipts that the service has yet to answer for.
inline constexpr std::string_view OPTION_FILE = "option.xml";
inline constexpr std::string_view RECEIPT_FOLDER = "receipts";

// The storage folder, without a final "/". Resource paths such as "/ui/common/dimm.spr" are appended to it.
std::string SDCARD();
// The resource server's base address, with a final "/".
const std::string& RESOURCE();

}  // namespace brakkon::URLs
