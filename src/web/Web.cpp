/*
 * Sets up the requests of the web service and sends them. The constructor knows one address only,
 * that of the URL table; the answer to GETURL then creates a request for each row of operations(),
 * with its store method as a top-priority handler, so that the lobby store is filled before a
 * caller's handler runs. The send helpers set a request's variables first and then start it. The
 * wid they add comes from the profile in webInfo().
 */
#include "web/Web.h"

#include <algorithm>

#include "base/Url.h"
#include "engine/HardwareInfo.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace brakkon {
namespace {

constexpr const char* kUrlTablePath = "/Json/geturlsformobile.ashx";

}  // namespace

// Ties a request id to the method that stores its answer.
struct Web::Operation {
    std::string addressIn(const JsonValue& table) const {
        // Ids that differ only after the first "_" or tab share one address: "abc_2" is looked up
        // as "abc". Without either character the whole id is the key.
        return table[id.substr(0, id.find_first_of("_\t"))].toText();
    }

    Id id;
    // None when only the caller reads the answer.
    void (Web::*store)(const JsonValue&) = nullptr;
};

std::span<const Web::Operation> Web::operations() {
    // GETURL is not a row, because its address comes from the settings and its request must exist
    // before there is a table. A new operation needs a row here to get an address at all.
    static constexpr Operation kOperations[] = {
        {GETMEMBER, &Web::res_GETMEMBER},
        {ADDMEMBER, &Web::res_ADDMEMBER},
        {UPDATEMEMBER, &Web::res_ADDMEMBER},
        {GETGAMEUSER, &Web::res_GETGAMEUSER},
        {TANKLIST, &Web::res_TANKLIST},
        {ADDGAMEUSER},
        {UPDATEUSERIMG, &Web::res_UPDATEUSERIMG},
        {UPDATEUSERNICK, &Web::res_UPDATEUSERNICK},
        {ADDFRIEND},
        {FRIENDLIST, &Web::res_FRIENDLIST},
        {FRIENDLOCATION, &Web::res_FRIENDLOCATION},
        {CHANNELINFO, &Web::res_CHANNELINFO},
        {GETOTP},
        {ENERGYINFO, &Web::res_ENERGYINFO},
        {LEAGUERANKINFO, &Web::res_LEAGUERANKINFO},
        {SENDGIFT},
        {GIFTLIST, &Web::res_GIFTLIST},
        {ACCEPTGIFT, &Web::res_ACCEPTGIFT},
        {GETFRIENDSMEMBER},
        {TANKUPGRADEINFO, &Web::res_TANKUPGRADEINFO},
        {TANKUPGRADE, &Web::res_TANKUPGRADE},
        {INVENTORYINFO, &Web::res_INVENTORYINFO},
        {GOODSLIST, &Web::res_GOODSLIST},
        {BUYGOODS, &Web::res_BUYGOODS},
        {SETDECOEQUIP, &Web::res_SETDECOEQUIP},
        {SETITEMEQUIP, &Web::res_SETITEMEQUIP},
        {CHANGETANK, &Web::res_CHANGETANK},
        {RECHARGEINFO, &Web::res_RECHARGEINFO},
        {CHECKRECHARGE},
        {RECHARGE},
        {TANKINFO, &Web::res_TANKINFO},
        {DECOINFO, &Web::res_DECOINFO},
        {ENCHANTINFO},
        {SETGIFTDENY},
        {LEAVEMEMBER},
        {INVITELIST, &Web::res_INVITELIST},
        {INVITE, &Web::res_INVITE},
        {LEAVECANCEL},
        {NOTICE},
        {FRIENDRANK, &Web::res_FRIENDRANK},
        {CHECKINTERNET},
        {EVENTRECHARGE},
        {FREECOINEVENT},
        {MAINTENANCEEVENTJOIN},
        {MAINTENANCEEVENTINFO},
        {SETSUBTANK},
        {RACEEVENTRESULT},
        {RACEEVENTINFO},
        {EVENTRECHARGETRRM},
    };
    return kOperations;
}

Web::Web() {
    createURLRequest(GETURL, platform().settings().webService + kUrlTablePath);
    addTopPriortyHandler(GETURL, {this, &Web::res_GETURL});
}

void Web::req_GETURL() {
    send(GETURL, WebForm().addPlain("ver", HardwareInfo::VERSION));
}

void Web::res_GETURL(const JsonValue& table) {
    // An answer that is no table leaves the requests and the version data of an earlier one in
    // place.
    if (!isUrlTable(table)) return;
    initTheOtherURL(table);
    webInfo().coercionVer = table["coercionVer"].toText();
    webInfo().recommandVer = table["recommandVer"].toText();
    webInfo().useparamenc = table["useparamenc"].toInt();
}

void Web::initTheOtherURL(const JsonValue& table) {
    for (const Operation& operation : operations()) {
        createURLRequest(operation.id, operation.addressIn(table));
        if (operation.store) addTopPriortyHandler(operation.id, {this, operation.store});
    }
}

// One known operation with a web address is enough, so a table that lacks some operations still
// counts.
bool Web::isUrlTable(const JsonValue& answer) {
    return std::ranges::any_of(
        operations(), [&](const Operation& operation) { return isWebAddress(operation.addressIn(answer)); });
}

bool Web::accepts(std::string_view reqId, const JsonValue& answer) const {
    // Without a first table no other request can be made, so there is nothing for it but to ask again.
    return reqId != GETURL || isUrlTable(answer) || getWebReq(GETMEMBER);
}

void Web::onIoError() {
    webInfo().noticeNetworkError();
}

void Web::send(Id id, WebForm form) {
    setURLVariables(id, std::move(form));
    request(id);
}

void Web::sendAsPlayer(Id id, WebParams params, bool isForSubTank) {
    // Puts wid ahead of the caller's parameters, with the value that the profile holds at this
    // moment. The list is the method's own copy.
    params.emplace(params.begin(), "wid", webInfo().profile().Wid);
    sendParams(id, params, isForSubTank);
}

void Web::sendParams(Id id, const WebParams& params, bool isForSubTank) {
    setURLVarForEnc(id, params, isForSubTank);
    request(id);
}

// Member 7 and the subject "gift" make "7_gift", which getPreferedSz then completes.
std::string Web::stampFor(std::string_view subject) {
    return getPreferedSz(std::to_string(webInfo().profile().Wid) + '_' + std::string(subject));
}

// Reads the table through the request made from it: the address is the value itself, and nothing
// is sent. Before the first table there is no request, which gives "".
std::string Web::tableValue(Id id) const {
    const auto webReq = getWebReq(id);
    return webReq ? webReq->url : "";
}

}  // namespace brakkon
