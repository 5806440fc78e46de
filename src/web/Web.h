// The client of the web service. A caller registers for an operation's answer and then makes the request; by
// the time that its handler runs, what the answer holds is in the lobby store.
//
//     web().addHandlerOnce(Web::GIFTLIST, this, &MailList::onGifts);
//     web().req_GIFTLIST();
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/Signal.h"
#include "base/Singleton.h"
#include "web/Answer.h"
#include "web/WebAbstract.h"
#include "web/WebInfo.h"
#include "web/WebLog.h"
#include "web/WebRequestIds.h"

namespace brakkon {

// What the service is told when a member is registered or updated.
struct MemberFacts {
    std::string kid;
    std::string t;  // "i" to register, "u" to update.
    std::string m;  // Manufacturer.
    std::string d;  // Model.
    std::string o;  // Operating system.
    std::string c;  // Carrier.
    int r = 0;      // Pixels.
};

class Web final : public WebAbstract, public WebRequestIds, public Singleton<Web> {
public:
    // The game profile's "Wid" when the service has failed.
    static constexpr int kFailedWid = -999;
    // The member look-up's code for a member whose leaving is pending.
    static constexpr int kLeavingMember = -13;

    WebLog& Log() const { return WebLog::getInstance(); }

    // Until this has been answered, every other request does nothing.
    void req_GETURL();

    // Sign-in, profile and friends. Several ids are joined by ",".
    void req_GETMEMBER(const std::string& kid);
    void req_ADDMEMBER(const MemberFacts& paramObj);
    void req_UPDATEMEMBER(const MemberFacts& paramObj);
    void req_GETGAMEUSER();
    void req_ADDGAMEUSER();
    void req_UPDATEUSERIMG(const std::string& szImgUrl);
    void req_UPDATEUSERIMG_PERMISSION();
    void req_UPDATEUSERNICK(const std::string& szNick);
    void req_FRIENDLIST();
    void req_GETFRIENDSMEMBER(const std::string& kids);
    void req_ADDFRIEND(const std::string& fwids);
    void req_FRIENDLOCATION(int fwid);
    void req_CHANNELINFO();
    void req_GETOTP();
    void req_INVITELIST();
    void req_INVITE(const std::string& kid);

    // Energy, gifts and rankings.
    void req_ENERGYINFO();
    void req_SENDGIFT(int toWid);
    void req_GIFTLIST();
    // A gift's Seq, or 0 for all of them.
    void req_ACCEPTGIFT(int s);
    void req_SETGIFTDENY(bool isDeny);
    void req_FRIENDRANK();
    void req_LEAGUERANKINFO();

    // Tanks and the shop. A flag that is true says that the request concerns the support tank.
    void req_TANKLIST();
    void req_TANKUPGRADEINFO();
    void req_TANKUPGRADE(int tid = 0, int type = 0, bool subUpdateCheck = false);
    void req_INVENTORYINFO(int invenType = 0);
    void req_GOODSLIST();
    // `e` is the friend, tank or inventory entry that the goods act on.
    void req_BUYGOODS(int tid, int gid, int e = 0);
    // An `invenSeq` of 0 takes the decoration off.
    void req_SETDECOEQUIP(int decoType, int invenSeq, int itemIdx);
    void req_SETITEMEQUIP(int itemIdx = 0, int slotNum = 0, bool subSetItem = false);
    void req_CHANGETANK(int tid = 0, bool changeSubCheck = false);
    void req_TANKINFO(int gid);
    void req_DECOINFO(int gid);
    void req_ENCHANTINFO(int invenSeq);
    void req_SETSUBTANK();

    // Payments, events and the account.
    void req_RECHARGEINFO();
    void req_CHECKRECHARGE(int pid);
    // The check's "Sid"; the gems and the price; the purchase record's order, product and time; the record
    // itself and its signature.
    void req_RECHARGE(const JsonValue& sid, int a, int r, const std::string& oid, const std::string& pid,
                      std::int64_t time, const std::string& gdata, const std::string& s);
    void req_EVENTRECHARGE();
    void req_FREECOINEVENT();
    void req_MAINTENANCEEVENTJOIN(int receiveWid);
    void req_MAINTENANCEEVENTINFO();
    void req_RACEEVENTRESULT();
    void req_LEAVEMEMBER();
    void req_LEAVECANCEL();
    void req_NOTICE();
    void req_CHECKINTERNET();

    // These two send nothing. The race event's page, with "{0}" for the messenger id, and the monthly event's
    // period, as in "2014-3-1/2014-3-31"; "" when the URL table has none.
    std::string req_RACEEVENTINFO() const { return tableValue(RACEEVENTINFO); }
    std::string req_EVENTRECHARGETRRM() const { return tableValue(EVENTRECHARGETRRM); }

    // An answer may have changed the player's energy: the game server, if connected, should be asked for it.
    Signal<> energyChanged;

    // The messenger texts for a gift, a gift to a resting friend and an invitation. "[sname]" is the sender.
    std::string BULLETMESSAGE;
    std::string BULLETMESSAGE2;
    std::string INVITEMESSAGE;
    // "win" or "lose" for the last match.
    std::string GameResultFlag;

private:
    friend Singleton;
    struct Operation;

    Web();

    static std::span<const Operation> operations();
    static bool isUrlTable(const JsonValue& answer);
    void initTheOtherURL(const JsonValue& table);
    std::string tableValue(Id id) const;

    bool accepts(std::string_view reqId, const JsonValue& answer) const override;
    void onIoError() override;

    void send(Id id, WebForm form);
    void sendParams(Id id, const WebParams& params, bool isForSubTank = false);
    // Adds the player's member id as `wid`.
    void sendAsPlayer(Id id, WebParams params = {}, bool isForSubTank = false);
    void sendToFriend(Id id, int friendWid);
    // The player's member id, the subject and the time.
    static std::string stampFor(std::string_view subject);

    void res_GETURL(const JsonValue& table);
    void res_GETMEMBER(const JsonValue& answer);
    void res_ADDMEMBER(const JsonValue& answer);
    void res_GETGAMEUSER(const JsonValue& answer);
    void res_UPDATEUSERIMG(const JsonValue& answer);
    void res_UPDATEUSERNICK(const JsonValue& answer);
    void res_FRIENDLIST(const JsonValue& answer);
    void res_FRIENDLOCATION(const JsonValue& answer);
    void res_CHANNELINFO(const JsonValue& answer);
    void res_INVITELIST(const JsonValue& answer);
    void res_INVITE(const JsonValue& answer);
    void res_ENERGYINFO(const JsonValue& answer);
    void res_GIFTLIST(const JsonValue& answer);
    void res_ACCEPTGIFT(const JsonValue& answer);
    void res_FRIENDRANK(const JsonValue& answer);
    void res_LEAGUERANKINFO(const JsonValue& answer);
    void res_TANKLIST(const JsonValue& answer);
    void res_TANKUPGRADEINFO(const JsonValue& answer);
    void res_TANKUPGRADE(const JsonValue& answer);
    void res_INVENTORYINFO(const JsonValue& answer);
    void res_GOODSLIST(const JsonValue& answer);
    void res_BUYGOODS(const JsonValue& answer);
    void res_SETDECOEQUIP(const JsonValue& answer);
    void res_SETITEMEQUIP(const JsonValue& answer);
    void res_CHANGETANK(const JsonValue& answer);
    void res_TANKINFO(const JsonValue& answer);
    void res_DECOINFO(const JsonValue& answer);
    void res_RECHARGEINFO(const JsonValue& answer);
};

inline Web& web() {
    return Web::getInstance();
}

}  // namespace brakkon
