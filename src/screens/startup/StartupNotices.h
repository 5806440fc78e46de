// Shows the web service's notice list, and keeps the messenger texts that travel in it.
#pragma once

#include <vector>

#include "base/JsonValue.h"
#include "base/Object.h"
#include "base/Signal.h"

namespace brakkon {

class WebNotice;
struct StatusEvent;

class StartupNotices : public Object {
public:
    StartupNotices();
    ~StartupNotices() override;

    // An answer without a list has no notices.
    void show(const JsonValue& answer);

    // Every notice is closed; inside show() when there was none. A forced notice ends the application
    // instead.
    Signal<> allClosed;

protected:
    void onDispose() override;

private:
    void showNative(const JsonValue& row);
    void showWeb(const std::string& address);
    void onStatus(const StatusEvent& event);
    void onClosed();

    std::vector<Ref<WebNotice>> webNotices_;
    int open_ = 0;
    bool isForced_ = false;
};

}  // namespace brakkon
