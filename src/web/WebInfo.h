// The lobby's store: what the messenger and the web service have told the client in this run, the choices of
// the first set-up, and the page on screen. Answers replace its records and lists; pages change them in
// place.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"
#include "base/Singleton.h"
#include "base/WeakRef.h"
#include "web/PlayerRecords.h"
#include "web/RecordList.h"
#include "web/SessionRecords.h"
#include "web/ShopRecords.h"

namespace brakkon {

class UILayer_Bytolbar;
struct AvataData;
struct TankInfoData;

class WebInfo final : public Owner, public Singleton<WebInfo> {
public:
    // Codes for hasCode(). The last four are how the choice of a support tank can fail.
    static constexpr int RETURN_SUCCESS = 0;
    static constexpr int NOTOWN_FAIL = 5003;
    static constexpr int MAINTANK_FAIL = 5130;
    static constexpr int ETCWEB_FAIL = -999;
    static constexpr int NOTPARAMETER_FAIL = -101;

    static constexpr std::string_view MainPage_CD = "mainpage";
    static constexpr std::string_view VersusPage_CD = "versuspage";
    static constexpr std::string_view InvenPage_CD = "invenpage";
    static constexpr std::string_view TankPage_CD = "tankpage";
    static constexpr std::string_view ChargePage_Energye_CD = "chargepage_energy";
    static constexpr std::string_view ChargePage_Coin_CD = "chargepage_coin";
    static constexpr std::string_view ChargePage_Cash_CD = "chargepage_cash";

    // Sprite labels by race, and the last two by avatar number less one.
    static constexpr std::array ArrBgLabel{"bg_earth", "bg_pluto", "bg_guardians"};
    static constexpr std::array ArrIconLabel{"icon_earth", "icon_pluto", "icon_guardians"};
    static constexpr std::array ArrIconLabel_s{"icon_race_earth_s", "icon_race_pluto_s",
                                               "icon_race_guardians_s"};
    static constexpr std::array ArrTxtLabel{"earth", "pluto", "guardians"};
    static constexpr std::array ArrCharLabel{"avatar_earth_m", "avatar_earth_w",     "avatar_pluto_m",
                                             "avatar_pluto_w", "avatar_guardians_m", "avatar_guardians_w"};
    static constexpr std::array ArrLicenseLabel{"l_avatar_earth_m",     "l_avatar_earth_w",
                                                "l_avatar_pluto_m",     "l_avatar_pluto_w",
                                                "l_avatar_guardians_m", "l_avatar_guardians_w"};

    // The records hold these as the plain numbers that the service sends.
    struct MARK {
        enum { NONE, HOTE, NEW, SALE, EVENT };
    };
    struct TYPE {
        enum { COIN = 1, ENERGY, TANK, SKIN, FLAG, ENCHANT, INIT_FRD_TANK, UPGRADE_SKILL, AVATA, SUBTANK };
    };
    struct PAY_TYPE_C {
        enum { GAMEMONEY, CASH };
    };
    struct DECO_TYPE_C {
        enum { SKIN, FLAG, TANK, SUPER_TANK };
    };
    static constexpr int kAnyType = -1;

    // Checks the connection, and opens the page of the last code when the check is answered.
    void openPage(std::string_view code);
    // Tells the player that a transfer failed, and offers to send it again.
    void noticeNetworkError();

    // For reading: before the sign-in it is a profile in which nothing is set.
    const WebGameUserData& profile() const { return webGameUserData ? *webGameUserData : noProfile_; }

    // Each gives the first match, and null or -1 when there is none.
    std::shared_ptr<WebTankData> getWebTankData(int tid) const;
    std::shared_ptr<WebGoodData> getWebGoodData(int itemId, int itemType = kAnyType) const;
    std::shared_ptr<WebGoodData> getWebGoodDataByGoodsIndex(int GoodsIndex, int itemType = kAnyType) const;
    std::shared_ptr<WebFriendData> getFriendData(int wid) const;
    int getNextCost(int type, int level) const;
    // The same among the inventory's skins: by id, the one that the main tank wears, a row's successor after
    // a reload, and the position of the one that was last taken off.
    std::shared_ptr<WebInvenData> getInvenData(int itemId) const;
    std::shared_ptr<WebInvenData> getEquipInvenData() const { return getInvenData(profile().Deco1Item); }
    std::shared_ptr<WebInvenData> getNewInvenData(const WebInvenData& oldwIvData) const;
    int getReleaseDecoIdx() const;
    // For TYPE::COIN and TYPE::ENERGY; no list for another type, or without such goods.
    RecordList<WebGoodData> getChargeGoods(int coinType) const;

    // Without a chat account in the messenger, the player has no picture and no friends.
    bool hasTalkAccount() const;
    bool isAppFriend(const std::string& kid) const;
    bool isMessage_block(const std::string& kid) const;
    // The next batch of messenger friends who play, but are not game friends yet.
    std::vector<std::string> arrToSendKid() const;
    RecordList<InviteCandidate> getKFrndForInvite() const;
    // Also sorts the friends again.
    void updateFriendsLocation(const std::vector<PositionInfo>& positionInfos);

    // A friend is invited to a match once in ten minutes. Asking after a pause has run out starts a new one.
    bool canInvite(int wid);
    void setInviteRestrictTime(int wid);

    // The messenger's answers to the login, the friend list and the device facts.
    JsonValue kaTalkUserData;
    JsonValue kaTalkFriendData;
    JsonValue kaTalkSystem;

    // From the URL table.
    std::string coercionVer;
    std::string recommandVer;
    int useparamenc = 0;

    bool isLeaveUser = false;
    std::shared_ptr<WebMemberData> webMemberData;
    std::shared_ptr<WebGameUserData> webGameUserData;
    std::shared_ptr<WebEnergyData> webEnergyData;
    RecordList<WebChannelData> vecWebChannelData;
    int maxUserCnt = kUnset;

    RecordList<WebFriendData> vecWebFriendData;
    // The same rows in the answer's order, and those of members who have left.
    RecordList<WebFriendData> vecWFD_include_leave;
    RecordList<WebFriendData> vecWebFrdLastRnk;
    RecordList<WebLeagueData> vecWeblgLastRnk;
    RecordList<WebRankData> vecWebRankData;
    std::shared_ptr<WebLocationData> webLocationData;
    RecordList<WebGiftData> vecWebGiftData;
    std::vector<std::string> vecInvitedKid;
    int inviteCount = kUnset;

    RecordList<WebTankData> vecWebTankData;
    RecordList<WebTankUpgradeData> vecWebTankUpData;
    RecordList<WebInvenData> vecWebInvenData;
    RecordList<WebGoodData> vecWebGoodData;
    RecordList<WebChargeData> vecWebChargeData;
    // Null after a failure.
    std::shared_ptr<WebBuyGoodData> webBuyGoodData;
    std::shared_ptr<WebNowEquipDeco> webNowEquipDeco;

    // The first set-up's choices. Of the profile only the avatar is used; the tank is the avatar's 1 or 2.
    WebGameUserData selWebGameUserData;
    const AvataData* selAvatarData = nullptr;
    int selTank = kUnset;
    const TankInfoData* selTankInfo = nullptr;

    // Whether the main page, and the mailbox, have been opened in this run.
    bool isFirstTouch = false;
    bool isMailAlert = false;
    // Each lobby page puts itself here.
    WeakRef<UILayer_Bytolbar> currentPage;
    std::string noticeURL;

private:
    friend Singleton;
    WebInfo() = default;

    void onCheckInternet();
    void showNetworkErrorOn(UILayer_Bytolbar& page);
    void showNetworkErrorOnTop();

    const WebGameUserData noProfile_;
    std::map<int, RemainTime> dicCanInvite;
    std::string targetPage;
    bool currentLoadingState = false;
};

inline WebInfo& webInfo() {
    return WebInfo::getInstance();
}

}  // namespace brakkon
