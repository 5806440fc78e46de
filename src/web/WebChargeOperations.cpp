// Web's operations on payments and events.
#include "web/Web.h"

namespace brakkon {
namespace {

// The service's number for the store that this client pays through.
constexpr int kPaymentPlatform = 2;

}  // namespace

void Web::req_RECHARGEINFO() {
    sendParams(RECHARGEINFO, {{"p", kPaymentPlatform}});
}

void Web::res_RECHARGEINFO(const JsonValue& answer) {
    // After a refusal the list from an earlier answer stays as it was.
    if (isSuccess(answer)) readList(answer["itemlist"], webInfo().vecWebChargeData);
}

void Web::req_CHECKRECHARGE(int pid) {
    sendAsPlayer(CHECKRECHARGE, {{"pid", pid}, {"k", stampFor(std::to_string(pid))}});
}

void Web::req_RECHARGE(const JsonValue& sid, int a, int r, const std::string& oid, const std::string& pid,
                       std::int64_t time, const std::string& gdata, const std::string& s) {
    // The order and the purchase travel as two separate parameter sets, while gdata and s are
    // added as plain fields. The stamp is made from the text of sid, so both must come from the
    // same value.
    const WebGameUserData& profile = webInfo().profile();
    const WebParams order{
        {"wid", profile.Wid},         {"kid", profile.KakaoId}, {"sid", sid}, {"a", a}, {"r", r},
        {"k", stampFor(sid.toText())}};
    const WebParams purchase{{"oid", oid}, {"pid", pid}, {"time", time}};
    WebForm form;
    form.addParams("data", order).addParams("pdata", purchase).addPlain("gdata", gdata).addPlain("s", s);
    send(RECHARGE, std::move(form));
}

void Web::req_EVENTRECHARGE() {
    sendParams(EVENTRECHARGE, {{"p", kPaymentPlatform}, {"kid", webInfo().profile().KakaoId}});
}

void Web::req_FREECOINEVENT() {
    // Sets no form of its own: the request goes out with whatever its record holds, and not at all
    // without a record.
    request(FREECOINEVENT);
}

void Web::req_MAINTENANCEEVENTJOIN(int receiveWid) {
    // Shares the gift's parameters: the player as sender, and a stamp made from the receiver's
    // Wid.
    sendToFriend(MAINTENANCEEVENTJOIN, receiveWid);
}

void Web::req_MAINTENANCEEVENTINFO() {
    sendAsPlayer(MAINTENANCEEVENTINFO);
}

void Web::req_RACEEVENTRESULT() {
    sendAsPlayer(RACEEVENTRESULT);
}

}  // namespace brakkon
