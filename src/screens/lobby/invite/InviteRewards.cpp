/*
 * Draws the invitation count with a stamp for each reward, and supplies the text that announces
 * one. Both follow kRewards: stamps_ is filled in its order, so the two share their indices. The
 * last announced count is kept in the saved options, not in the panel, so it outlasts the page.
 */
#include "screens/lobby/invite/InviteRewards.h"

#include <algorithm>
#include <array>

#include "data/OptionInfo.h"
#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"

namespace brakkon {
namespace {

struct Reward {
    int invitations;
    Point stamp;
    const char* text;
    // Falls back to the plain text, so that a reward that does not depend on the skin can leave it
    // out.
    const char* textWithSkin = text;
};

constexpr std::array<Reward, 3> kRewards{{
    {10, {22, 160}, "3000코인이 지급 되었습니다."},
    {20, {22, 260}, "보석 10개가 지급 되었습니다."},
    {30,
     {22, 360},
     "삼두용 스킨이 지급 되었습니다.\n강화상점에서 확인하실 수 있습니다.",
     "보석 30개가 지급 되었습니다."},
}};

constexpr Point kCount{150, 113};

}  // namespace

InviteRewards::InviteRewards() {
    loadDirectly({"/ui/event/friend_invite_2.spr", "/ui/event/get_stamp_2.spr"});
    add<SpriteElement>({}, "friend_invite_2");
    count_ = add<Label>(kCount, "00", lettering::line(31, Align::Right, lettering::kYellow));
    for (const Reward& reward : kRewards) {
        stamps_.push_back(add<SpriteElement>(reward.stamp, "get_stamp_2"));
        stamps_.back()->visble = false;
    }
}

void InviteRewards::show(int inviteCount) {
    count_->setText(std::to_string(inviteCount));
    // At 25 invitations the stamps for 10 and 20 show, and the one for 30 stays hidden.
    for (std::size_t i = 0; i < kRewards.size(); ++i)
        stamps_[i]->visble = inviteCount >= kRewards[i].invitations;
}

std::string InviteRewards::takeAnnouncement(int inviteCount, bool hadSkin) {
    OptionInfo& options = OptionInfo::getInstance();
    options.restoreData();
    // The stamps go by "at least", but this wants the exact count: 20 finds a reward, 21 finds
    // none.
    const auto reward = std::ranges::find(kRewards, inviteCount, &Reward::invitations);
    if (reward == kRewards.end() || options.achieveInvte == inviteCount) return "";
    options.achieveInvte = inviteCount;
    options.saveData();
    return std::to_string(inviteCount) + "명 초대에 대한 보상으로\n" +
           (hadSkin ? reward->textWithSkin : reward->text);
}

}  // namespace brakkon
