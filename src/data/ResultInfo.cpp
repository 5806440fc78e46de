/*
 * Judges a match from the local player's side, by comparing ids with MyInfo.
 */
#include "data/ResultInfo.h"

#include <algorithm>

#include "data/MyInfo.h"

namespace brakkon {

bool ResultInfo::isWin() const {
    return winnerWid == MyInfo::getInstance().wid;
}

// A lost match ignores the reported streak: with 4 reported and 3 bought, it gives 3, but a win
// gives 4.
int ResultInfo::continuityCount() const {
    return std::max(isWin() ? winContinuityCount : 0, buyContinuityCount);
}

void ResultInfo::dispose() {
    for (const auto& user : users) {
        if (user && user->wid != MyInfo::getInstance().wid) user->dispose();
    }
}

}  // namespace brakkon
