// The web service keeps a player's picture address behind one letter, their choice to show ("o") or to hide
// ("x") it.
#pragma once

#include <string>
#include <string_view>

namespace brakkon::StringUtil {

// The address without either letter; "" for a text that is no address with or without one.
inline std::string getPureImgUrl(std::string_view stored) {
    if (stored.starts_with('o') || stored.starts_with('x')) return std::string(stored.substr(1));
    return std::string(stored.starts_with('h') ? stored : "");
}

// What other players get to see: "" for a hidden picture.
inline std::string getPublicImgUrl(std::string_view stored) {
    return stored.starts_with('x') ? "" : getPureImgUrl(stored);
}

inline std::string withPhotoFlag(bool isShown, const std::string& address) {
    return (isShown ? 'o' : 'x') + address;
}

}  // namespace brakkon::StringUtil
