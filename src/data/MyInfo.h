// The local player, and the state that the lobby, the game server connection and the match share. It is
// never reset as a whole: a new sign-in writes over the profile and leaves the rest.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "data/UserInfo.h"

namespace brakkon {

class JsonValue;
struct ResultInfo;

class MyInfo final : public UserInfo, public Singleton<MyInfo> {
public:
    // Each key of the messenger's profile that names a number, flag or text here sets it.
    void copyProfile(const JsonValue& profile);

    // The lobby changed a tank, so the next join request names the main tank.
    bool isChangeTankStatus = false;
    bool isInitPush = false;
    bool isPopupReview = false;

    int otp;
    int channelID = 0;
    bool isChannelMove = false;
    bool isChannelOut = false;

    int friendwid = 0;       // The friend whose tank is borrowed as support.
    int subtankid = 0;       // The own tank chosen as support.
    int gameWithFriend = 0;  // The friend to meet.
    int roomNum = 0;         // The room to follow a friend into.
    std::vector<int> buffArray;

    int gameEnergy = 0;
    int chargeCoin = 2000;
    std::vector<std::string> useItem;
    int winContinuity = 0;
    std::shared_ptr<ResultInfo> resultInfo;

private:
    friend Singleton;
    MyInfo();
};

}  // namespace brakkon
