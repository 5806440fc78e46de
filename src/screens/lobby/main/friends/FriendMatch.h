// The main page's side of a match between friends, in both directions: the wait for the answer to the
// player's challenge, and the player's answer to a friend's.
#pragma once

#include <string>

#include "net/Listeners.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class ReqForm;
class RequestPopup;

class FriendMatch final : public Object {
public:
    // The page disposes it.
    explicit FriendMatch(UILayer_Bytolbar& page) : page_(page) {}

    void friendPosRes(LobbyListener::FriendPosition position);
    void friendWithRes(int answerCode);
    void gameJoin();

    void friendInvite(int wid, const std::string& name);

private:
    void onTick();

    UILayer_Bytolbar& page_;
    WeakRef<RequestPopup> msgBoxPlayWith;
    // Runs for as long as the challenge stands.
    Handle tmWithPlay;
    int timeCnt = 0;
    WeakRef<ReqForm> form_;
};

}  // namespace brakkon
