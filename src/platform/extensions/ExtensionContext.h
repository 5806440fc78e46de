// Native extensions: services outside the game that are reached by an id, are called by function name, and
// answer with status events.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"
#include "base/Object.h"
#include "base/Signal.h"
#include "base/Singleton.h"

namespace brakkon {

struct StatusEvent {
    std::string level;
    std::string code;

    friend bool operator==(const StatusEvent&, const StatusEvent&) = default;
};

class ExtensionContext : public Object {
public:
    using Arguments = std::vector<JsonValue>;

    // The missing value for a function that has no result or does not exist.
    virtual JsonValue call(std::string_view function, const Arguments& arguments) = 0;

    // Never sent from inside call().
    Signal<const StatusEvent&> status;

protected:
    // Sends the status as a later event.
    void report(StatusEvent event);
};

// What is installed on this machine: at first, the desktop's messenger and push service.
class Extensions : public Singleton<Extensions> {
public:
    using Factory = std::function<Ref<ExtensionContext>()>;

    static constexpr const char* kMessengerId = "KakaoNativeExtension";
    static constexpr const char* kPushId = "net.zentovia.m.push.ZSP2HttpConnector";

    // Null when there is no such extension.
    Ref<ExtensionContext> createContext(const std::string& id) const;
    // Replaces what was installed under that id. An empty factory uninstalls it.
    void install(const std::string& id, Factory factory) { factories_[id] = std::move(factory); }

private:
    friend Singleton;
    Extensions();

    std::map<std::string, Factory> factories_;
};

}  // namespace brakkon
