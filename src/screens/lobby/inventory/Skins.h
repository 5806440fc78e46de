// What the inventory needs to know of one of its rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "web/ShopRecords.h"

namespace brakkon {

// The web client changes a row in place, so whoever holds one sees its present state.
using SkinRow = std::shared_ptr<WebInvenData>;

bool isOwned(const WebInvenData& row);
bool isOnMainTank(const WebInvenData& row);

// The first two, which is all that the inventory has room for; none for a skin that is not owned.
std::vector<WebInvenData::Ability> shownAbilities(const WebInvenData& row);

// The name and the label are empty for what no catalogue knows.
struct SkinLook {
    std::string displayName;
    std::string sprite = "skin_thumnail_s";
    std::string label;
};

SkinLook lookOf(const WebInvenData& row);

}  // namespace brakkon
