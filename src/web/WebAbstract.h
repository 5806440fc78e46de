// The transport under the web client. It sends queued requests one at a time and hands each answer to the
// handlers of its request id. A handler ends with its owner.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "web/HandlerList.h"
#include "web/WebReq.h"

namespace brakkon {

struct HttpResponse;

class WebAbstract : public Owner {
public:
    // A handler takes `const JsonValue&`, or nothing. Adding it again moves it to the end.
    template <class T, class F>
    void addHandler(std::string_view reqId, T* owner, F handler) {
        handlers(reqId).append({owner, std::move(handler)}, false);
    }

    // For the next answer only, which is what a page usually wants.
    template <class T, class F>
    void addHandlerOnce(std::string_view reqId, T* owner, F handler) {
        handlers(reqId).append({owner, std::move(handler)}, true);
    }

    template <class T, class Method>
    void removeHandler(std::string_view reqId, T* owner, Method method) {
        handlers(reqId).remove({owner, method});
    }

    template <class T, class Method>
    bool hasHandler(std::string_view reqId, T* owner, Method method) {
        return handlers(reqId).contains({owner, method});
    }

    // Sends the request whose transfer failed again, unless one is under way.
    void retry();
    bool isBusy() const { return transfer_.isActive(); }
    // Whether that request is waiting or under way. Making it again would send nothing.
    bool isPending(std::string_view reqId) const;

    // RSA and Base64; empty without a usable key, since nothing falls back to plain text.
    static std::string getEncSz(std::string_view szTg);
    // The prefix, followed by the time in UTC.
    static std::string getPreferedSz(std::string_view szPre);

protected:
    // Replaces the id's request. One that is queued goes out as it was.
    void createURLRequest(std::string_view reqId, std::string url);
    void addTopPriortyHandler(std::string_view reqId, WebHandler handler);
    std::shared_ptr<WebReq> getWebReq(std::string_view reqId) const;

    // These three do nothing for an id without a request.
    void setURLVariables(std::string_view reqId, WebForm form);
    void setURLVarForEnc(std::string_view reqId, const WebParams& urlVars, bool isForSubTank = false);
    // An id that is waiting or under way is not queued twice.
    void request(std::string_view requestId);

    // Of the form that the answer in hand belongs to; the request may have been prepared again since.
    bool wasSentForSubTank() const { return wasSentForSubTank_; }

    // An answer that is turned down counts as a failed transfer.
    virtual bool accepts(std::string_view reqId, const JsonValue& answer) const = 0;
    // The request stays at the head of the queue.
    virtual void onIoError() = 0;

private:
    HandlerList& handlers(std::string_view reqId) { return handlerQueues[std::string(reqId)]; }
    void sendHead();
    void onResponse(const HttpResponse& response);
    void dispatchHandler(const JsonValue& answer);

    std::map<std::string, std::shared_ptr<WebReq>, std::less<>> dicURLRequest;
    std::map<std::string, HandlerList> handlerQueues;
    // The head is under way, has failed, or is next; it leaves when its answer is delivered.
    std::deque<std::shared_ptr<WebReq>> vecQueReuest;
    Handle transfer_;
    bool wasSentForSubTank_ = false;
    // Re-sends in a row because the service could not decrypt.
    int encCnt = 0;
};

}  // namespace brakkon
