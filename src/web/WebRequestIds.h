// The ids under which handlers wait for answers, as in Web::BUYGOODS. They are never sent. Each begins with
// the key under which the URL table gives the operation's address.
#pragma once

#include <string_view>

namespace brakkon {

// Compare ids whole. Some keys begin with another key, as tankupgradeInfo does with tankupgrade,
// invitelist with invite and eventrechargeterm with eventrecharge, so a test on the beginning
// alone would mix up two operations. Every id must stay different from the others, or handlers
// waiting for one operation would also stand under another's id.
struct WebRequestIds {
    using Id = std::string_view;

    // Ids up to GETOTP end without a digit and those from ENERGYINFO on end in 5, so the key
    // cannot be had by cutting a fixed number of characters off the end. The part before the first
    // pair of underscores has no such trouble: getmember__reqId__ starts with getmember, and
    // sendgift__reqId__5 with sendgift.
    static constexpr Id GETURL = "geturl__reqId__";
    static constexpr Id GETMEMBER = "getmember__reqId__";
    static constexpr Id ADDMEMBER = "addmember__reqId__";
    static constexpr Id UPDATEMEMBER = "updatemember__reqId__";
    static constexpr Id GETGAMEUSER = "getgameuser__reqId__";
    static constexpr Id TANKLIST = "tanklist__reqid__";
    static constexpr Id ADDGAMEUSER = "addgameuser__reqId__";
    static constexpr Id UPDATEUSERIMG = "updateuserimg__reqId__";
    static constexpr Id UPDATEUSERNICK = "updateusernick__reqId__";
    static constexpr Id ADDFRIEND = "addfriend__reqId__";
    static constexpr Id FRIENDLIST = "friendlist__reqId__";
    static constexpr Id FRIENDLOCATION = "friendlocation__reqId__";
    static constexpr Id CHANNELINFO = "channelinfo__reqId__";
    static constexpr Id GETOTP = "getotp__reqId__";
    static constexpr Id ENERGYINFO = "energyinfo__reqId__5";
    static constexpr Id LEAGUERANKINFO = "leaguerankinfo__reqId__5";
    static constexpr Id SENDGIFT = "sendgift__reqId__5";
    static constexpr Id GIFTLIST = "giftlist__reqId__5";
    static constexpr Id ACCEPTGIFT = "acceptgift__reqId__5";
    static constexpr Id GETFRIENDSMEMBER = "getfriendsmember__reqId__5";
    static constexpr Id TANKUPGRADEINFO = "tankupgradeInfo__reqId__5";
    static constexpr Id TANKUPGRADE = "tankupgrade__reqId__5";
    // Upper and lower case differ between ids, as in InventoryInfo here and setgiftDeny below.
    // Comparing string_views heeds case, so keep each spelling as it is.
    static constexpr Id INVENTORYINFO = "InventoryInfo__reqId__5";
    static constexpr Id GOODSLIST = "goodslist__reqId__5";
    static constexpr Id BUYGOODS = "buygoods__reqId__5";
    static constexpr Id SETDECOEQUIP = "setdecoequip__reqId__5";
    static constexpr Id SETITEMEQUIP = "setitemequip__reqId__5";
    static constexpr Id CHANGETANK = "changetank__reqId__5";
    static constexpr Id RECHARGEINFO = "rechargeinfo\t__reqId__5";
    static constexpr Id CHECKRECHARGE = "checkrecharge__reqId__5";
    static constexpr Id RECHARGE = "recharge__reqId__5";
    static constexpr Id TANKINFO = "tankinfo__reqId__5";
    static constexpr Id DECOINFO = "decoinfo__reqId__5";
    static constexpr Id ENCHANTINFO = "enchantinfo__reqId__5";
    static constexpr Id SETGIFTDENY = "setgiftDeny__reqId__5";
    static constexpr Id LEAVEMEMBER = "leavemember__reqId__5";
    static constexpr Id INVITELIST = "invitelist__reqId__5";
    static constexpr Id INVITE = "invite__reqId__5";
    static constexpr Id LEAVECANCEL = "leavecancel__reqId__5";
    static constexpr Id NOTICE = "notice__reqId__5";
    static constexpr Id FRIENDRANK = "friendrank__reqId__5";
    static constexpr Id CHECKINTERNET = "checkinternet__reqId__5";
    static constexpr Id EVENTRECHARGE = "eventrecharge__reqId__5";
    static constexpr Id FREECOINEVENT = "freecoinevent__reqId__5";
    static constexpr Id MAINTENANCEEVENTJOIN = "maintenanceeventjoin__reqId__5";
    static constexpr Id MAINTENANCEEVENTINFO = "maintenanceeventinfo__reqId__5";
    static constexpr Id SETSUBTANK = "setsubtank__reqId__5";
    static constexpr Id RACEEVENTRESULT = "raceeventresult__reqId__5";
    static constexpr Id RACEEVENTINFO = "raceeventinfo__reqId__5";
    // A view does not own its text. These point at string literals, which last as long as the
    // program, so an id may be copied and kept freely. One built from a temporary string would not
    // have that property.
    static constexpr Id EVENTRECHARGETRRM = "eventrechargeterm__reqId__5";
};

}  // namespace brakkon
