/*
 * Works out from the profile and the options whether a mark is due, afresh at each call.
 */
#include "screens/lobby/common/Badge.h"

#include "data/OptionInfo.h"
#include "web/WebInfo.h"

namespace brakkon::badge {
namespace {

constexpr int kLastInvitationReward = 30;

}  // namespace

bool hasNewMail() {
    return webInfo().profile().GiftCount > 0 && !webInfo().isMailAlert;
}

bool hasInvitationRewards() {
    OptionInfo& options = OptionInfo::getInstance();
    options.restoreData();
    // At 29 the mark still shows, at 30 it is gone.
    return options.achieveInvte < kLastInvitationReward;
}

}  // namespace brakkon::badge
