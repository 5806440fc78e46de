// Where a touch on a help page leads. The pages are only pictures: their buttons are the areas known here.
#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"

namespace brakkon::help {

// The others are "001" to "009", "011", and the lesson's "step01" to "step07".
inline constexpr std::string_view kMenu = "000";

bool isLesson(std::string_view page);
std::string pathOf(std::string_view page);

// Points are in the design area.
bool isCloseCorner(Point touch);
// The page itself for a touch that leads nowhere.
std::string pageAfter(std::string_view page, Point touch);

}  // namespace brakkon::help
