// What the gift buttons of the friends ranking do. It outlasts the rows and holds on to the friend who was
// touched, since the ranking may be sorted again or replaced before the player or the service has answered.
#pragma once

#include <memory>

#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class JsonValue;
struct WebFriendData;

// The last two are the player's own switch.
enum class GiftState { Send, Sent, Refused, Accepting, Denying };

class EnergyGifts final : public Object {
public:
    using Friend = std::shared_ptr<WebFriendData>;

    // Its boxes open on the page of that layer, which disposes it.
    explicit EnergyGifts(UILayer_Bytolbar& host) : host_(host) {}

    static GiftState stateOf(const WebFriendData& person);
    // Has no points for two weeks, while the gift event is on. A gift to such a friend earns coins.
    static bool hasRested(const WebFriendData& person);
    static bool isIdle(const WebFriendData& person);

    void touch(const Friend& person, GiftState state);

    // With the member id.
    Signal<int, GiftState> changed;

private:
    void ask(const std::string& question, Callback<> onConfirmed);
    void send(const Friend& person);
    void onSent(WebFriendData& person, const JsonValue& answer);
    void deliver(WebFriendData& person);
    void onEventJoined(const JsonValue& answer);
    void tellCooldown(const WebFriendData& person);
    void setDenial(const Friend& own, bool isDenying);

    UILayer_Bytolbar& host_;
};

}  // namespace brakkon
