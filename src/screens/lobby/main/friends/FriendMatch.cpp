/*
 * Runs both directions of a challenge between friends. For the player's own, friendPosRes opens
 * the popup and starts the timer, which ends through friendWithRes on an answer or when the count
 * runs out; gameJoin is heeded only while it runs. For a friend's, friendInvite either answers at
 * once or opens a form whose signal sends the answer.
 */
#include "screens/lobby/main/friends/FriendMatch.h"

#include <algorithm>

#include "data/MyInfo.h"
#include "net/CommunicationManager.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "screens/lobby/common/Refusal.h"
#include "screens/lobby/main/friends/ReqForm.h"
#include "screens/lobby/main/friends/RequestPopup.h"
#include "ui/Navigator.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

using FriendPosition = LobbyListener::FriendPosition;

// Counting from 15, the sixteenth tick gives up, after 17.6 seconds. That is longer than the 17
// seconds after which the friend's ReqForm declines by itself.
constexpr Millis kChallengeStep = 1100ms;
constexpr Point kForm{5, 352};

// The server answers for a friend whom it cannot ask with the code of their position.
const char* refusalText(int answerCode) {
    // Position codes and answer codes share this switch, since friendPosRes passes a failed
    // position on as if it were an answer; kFriendDeclined falls to the default.
    switch (answerCode) {
        case static_cast<int>(FriendPosition::InMatch):
        case kFriendBusy:
            return "게임중입니다.";
        case static_cast<int>(FriendPosition::Absent):
            return "대기방에 없습니다.";
        case kFriendHasNoEnergy:
            return "친구의 탄이 부족 합니다.";
        default:
            return "대전을 거절 했습니다.";
    }
}

void answer(int wid, FriendAnswer code) {
    CommunicationManager::getInstance().send(pkOP_FRIEND_INVITE_ANS(wid, code));
}

}  // namespace

void FriendMatch::friendPosRes(FriendPosition position) {
    if (msgBoxPlayWith) msgBoxPlayWith->dispose();
    msgBoxPlayWith = page_.add<RequestPopup>({});
    // The popup is already open at this point, so that friendWithRes has somewhere to show the
    // reason.
    if (position != FriendPosition::Found) return friendWithRes(static_cast<int>(position));
    if (tmWithPlay.isActive()) return;
    timeCnt = Countdown::kStart;
    tmWithPlay = platform().loop().every(kChallengeStep, {this, &FriendMatch::onTick});
}

void FriendMatch::onTick() {
    // On the last tick timeCnt is 0, and the popup stays at 1 while the challenge is ended.
    if (msgBoxPlayWith) msgBoxPlayWith->showCount(std::max(timeCnt, 1));
    if (timeCnt-- >= 1) return;
    friendWithRes(kFriendDeclined);
    MyInfo::getInstance().gameWithFriend = 0;
}

void FriendMatch::friendWithRes(int answerCode) {
    // Cancelling also marks the challenge as over, which makes gameJoin ignore a join that comes
    // later.
    tmWithPlay.cancel();
    if (msgBoxPlayWith) msgBoxPlayWith->showResult(refusalText(answerCode));
}

void FriendMatch::gameJoin() {
    // Once the challenge is over the join would name no friend, and so find a stranger.
    if (tmWithPlay.isActive()) navigator().openWaitingRoom();
}

void FriendMatch::friendInvite(int wid, const std::string& name) {
    if (webInfo().profile().HasEnergy <= 0) {
        answer(wid, kFriendHasNoEnergy);
        return offerCharge(
            page_,
            "탄 부족! 친구의 대전을 수락 하실 수 없습니다.\n탄은 구매/선물을 통해 추가 획득 할 수 있습니다.",
            WebInfo::ChargePage_Energye_CD);
    }
    // One form at a time: a further challenger is told that the player is busy, and the open form
    // keeps its own wid.
    if (form_) return answer(wid, kFriendBusy);

    form_ = page_.add<ReqForm>(kForm, name);
    form_->YESORNO.connect(this, [this, wid](bool isAccept) {
        form_->dispose();
        answer(wid, isAccept ? kFriendAccepted : kFriendDeclined);
    });
}

}  // namespace brakkon
