// The panel beside the invitations: how many friends have been invited, and a stamp on each reward reached.
// The web service grants the rewards; the client only announces each once.
#pragma once

#include <string>
#include <vector>

#include "engine/DisplayGroup.h"
#include "engine/Label.h"
#include "engine/SpriteElement.h"

namespace brakkon {

class InviteRewards final : public DisplayGroup {
public:
    InviteRewards();

    void show(int inviteCount);
    // The text for the reward at exactly that count, which from now on counts as announced; "" when none is
    // due. A player who has the last reward's skin already gets gems in its place.
    static std::string takeAnnouncement(int inviteCount, bool hadSkin);

private:
    Ref<Label> count_;
    std::vector<Ref<SpriteElement>> stamps_;
};

}  // namespace brakkon
