/*
 * Turns prepared requests into HTTP transfers, and their responses into handler calls. A record is
 * created for an id, given its form and queued by request(); sendHead() then sends the front of
 * the queue. transfer_ marks the one send in progress, and its outcome comes back through the loop
 * to onResponse() or to a posted task. The head leaves the queue in dispatchHandler(), which
 * starts the next one. After a failure it stays in front until retry() or another request() calls
 * sendHead().
 */
#include "web/WebAbstract.h"

#include <algorithm>
#include <optional>

#include "base/Url.h"
#include "engine/Debug.h"
#include "platform/Crypto.h"
#include "platform/Http.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "web/Answer.h"
#include "web/DateUtil.h"

namespace brakkon {
namespace {

constexpr int kCannotDecrypt = -202;
constexpr int kMostResends = 3;
constexpr std::size_t kLongestShortText = 100;

// Nothing, when a field cannot be encrypted.
std::optional<std::string> encode(const WebForm& form) {
    Form fields;
    for (const auto& [name, text, isEncrypted] : form.fields) {
        std::string value = isEncrypted ? WebAbstract::getEncSz(text) : text;
        // An empty plain field is sent as it is. An empty result of encryption gives up the whole
        // form, so that no body goes out with a field missing.
        if (isEncrypted && value.empty()) return std::nullopt;
        fields.emplace_back(name, std::move(value));
    }
    return encodeForm(fields);
}

}  // namespace

std::string WebAbstract::getEncSz(std::string_view szTg) {
    const Settings& settings = platform().settings();
    // Counts bytes, not characters: 100 bytes still take the short key, 101 the long one.
    const bool isShort = szTg.size() <= kLongestShortText;
    if (const auto cipher =
            rsaEncrypt(isShort ? settings.shortTextKey : settings.longTextKey, asBytes(szTg))) {
        return toBase64(*cipher);
    }
    // Nothing goes out in plain text.
    Debug::error(std::string("the web service asks for encryption, but the setting ") +
                 (isShort ? "shortTextKey" : "longTextKey") + " is no RSA public key");
    return {};
}

std::string WebAbstract::getPreferedSz(std::string_view szPre) {
    return std::string(szPre) + '_' + DateUtil::stamp(platform().clock().utcTime());
}

void WebAbstract::createURLRequest(std::string_view reqId, std::string url) {
    const std::string id(reqId);
    // A new record, not a change to the old one: the queue holds its own pointer to that.
    dicURLRequest[id] = std::make_shared<WebReq>(WebReq{id, std::move(url)});
}

void WebAbstract::addTopPriortyHandler(std::string_view reqId, WebHandler handler) {
    handlers(reqId).prepend(std::move(handler));
}

std::shared_ptr<WebReq> WebAbstract::getWebReq(std::string_view reqId) const {
    const auto found = dicURLRequest.find(reqId);
    return found == dicURLRequest.end() ? nullptr : found->second;
}

void WebAbstract::setURLVariables(std::string_view reqId, WebForm form) {
    // Writes into the shared record, so a queued request goes out with the new form, unless
    // createURLRequest() has replaced its record since.
    if (const auto webReq = getWebReq(reqId)) webReq->form = std::move(form);
}

void WebAbstract::setURLVarForEnc(std::string_view reqId, const WebParams& urlVars, bool isForSubTank) {
    setURLVariables(reqId, WebForm{.isForSubTank = isForSubTank}.addParams("data", urlVars));
}

void WebAbstract::request(std::string_view requestId) {
    const auto webReq = getWebReq(requestId);
    if (!webReq) return;
    // A queued id keeps its place. sendHead() runs all the same, so a request made after a failure
    // sends the failed head again.
    if (!isPending(requestId)) vecQueReuest.push_back(webReq);
    sendHead();
}

bool WebAbstract::isPending(std::string_view reqId) const {
    return std::ranges::find(vecQueReuest, reqId, &WebReq::reqId) != vecQueReuest.end();
}

void WebAbstract::retry() {
    sendHead();
}

void WebAbstract::sendHead() {
    if (isBusy() || vecQueReuest.empty()) return;
    const WebReq& head = *vecQueReuest.front();
    wasSentForSubTank_ = head.form.isForSubTank;
    // Both outcomes that need no transfer are posted, not called here, so no handler runs inside
    // the caller's request().
    if (!isWebAddress(head.url)) {
        // No retry would ever give it an address, and it would hold up every request behind it.
        transfer_ = platform().loop().post({this, [this] { dispatchHandler({}); }});
    } else if (std::optional<std::string> body = encode(head.form)) {
        transfer_ = platform().http().send({head.url, std::move(*body)}, {this, &WebAbstract::onResponse});
    } else {
        // Without its key the request cannot be made. It fails as a lost transfer does, and the player's
        // retry tries it again.
        transfer_ = platform().loop().post({this, [this] { onIoError(); }});
    }
}

void WebAbstract::onResponse(const HttpResponse& response) {
    if (!response.ok) return onIoError();
    const JsonValue answer = JsonValue::parse(asText(response.body));
    // The form is encrypted again for each resend. With a limit of 3 the service sees it four
    // times at most in a row; a fourth refusal falls through to accepts() like any other answer.
    // retry() does nothing while transfer_ is active, so the handle must be inactive by the time
    // its callback runs.
    if (hasCode(answer, kCannotDecrypt) && encCnt < kMostResends) {
        ++encCnt;
        return retry();
    }
    encCnt = 0;
    if (!accepts(vecQueReuest.front()->reqId, answer)) return onIoError();
    dispatchHandler(answer);
}

void WebAbstract::dispatchHandler(const JsonValue& answer) {
    // Removed before the handlers run, so that one of them can make the same request again without
    // isPending() turning it down. The local pointer keeps the id alive meanwhile. If a handler
    // has already started a transfer, the last sendHead() finds it busy and returns.
    const std::shared_ptr<WebReq> answered = vecQueReuest.front();
    vecQueReuest.pop_front();
    handlers(answered->reqId).dispatch(answer);
    sendHead();
}

}  // namespace brakkon
