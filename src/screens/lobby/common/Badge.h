// The marks that point the player to something new, and when each is due.
#pragma once

namespace brakkon::badge {

// Gifts are waiting, and the mailbox has not been opened in this run.
bool hasNewMail();
// Inviting friends can still earn a reward.
bool hasInvitationRewards();

}  // namespace brakkon::badge
