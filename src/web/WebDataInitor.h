// The sign-in chain: from the messenger's login to a member with a profile, game friends and the list of
// channels. It only decides the order; the web client stores what the answers hold.
#pragma once

#include <string_view>

#include "base/JsonValue.h"
#include "base/Object.h"
#include "base/Signal.h"

namespace brakkon {

class KakaoInterface;
struct StatusEvent;

struct SignInResult {
    // There is no game profile yet: the first set-up comes next.
    bool isNewUser = false;
    bool isError = false;

    friend bool operator==(SignInResult, SignInResult) = default;
};

class WebDataInitor final : public Object {
public:
    WebDataInitor();
    ~WebDataInitor() override;

    void start();
    // Runs the chain from the game profile, for a member who is already known.
    void request_GETGAMEUSER();

    // Ends every run, except those that come after the eleventh profile answer. A failed transfer is not an
    // end: the chain waits for the retry.
    Signal<SignInResult> COMPLETE_INIT;

private:
    void onUrlTable();
    void onMember(const JsonValue& answer);
    void askDeviceFacts(std::string_view requestId);
    void onMessengerStatus(const StatusEvent& event);
    void onMemberSaved(const JsonValue& answer);
    void onProfile(const JsonValue& answer);
    void checkPictureAndNickname();
    void onFriendList(const JsonValue& answer);
    void onFriendMembers(const JsonValue& answer);
    void onFriendsAdded(const JsonValue& answer);
    void askChannels();
    void succeed() { COMPLETE_INIT.emit({}); }
    void fail() { COMPLETE_INIT.emit({.isError = true}); }

    Ref<KakaoInterface> messenger_;
    // The member request that follows the device's facts.
    std::string_view getMemberState;
    int cntCallGetGameUser = 0;
    // Each update is tried once a run, or one that the service refuses would be sent without end.
    bool hasSentPicture_ = false;
    bool hasSentNickname_ = false;
};

}  // namespace brakkon
