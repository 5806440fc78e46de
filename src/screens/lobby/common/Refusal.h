// Telling the player why the web service has turned a purchase down.
#pragma once

#include <initializer_list>
#include <string_view>

#include "web/WebInfo.h"

namespace brakkon {

// A code that says what the player is short of, and the page that sells it.
struct Shortage {
    int code;
    std::string_view chargePage;
};

inline constexpr Shortage kShortOfCoins{5301, WebInfo::ChargePage_Coin_CD};
inline constexpr Shortage kShortOfGems{-403, WebInfo::ChargePage_Cash_CD};

// A box whose only button leads to that page, one of WebInfo's codes.
void offerCharge(UILayer_Bytolbar& page, std::string_view text, std::string_view chargePage);

// For one of these shortages the box offers the way to the charge page.
void showRefusal(UILayer_Bytolbar& page, const JsonValue& answer, std::initializer_list<Shortage> shortages);

}  // namespace brakkon
