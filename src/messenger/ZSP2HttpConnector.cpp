#include "messenger/ZSP2HttpConnector.h"

namespace brakkon {

ZSP2HttpConnector::ZSP2HttpConnector() : context_(Extensions::getInstance().createContext(EXTENSION_ID)) {
    if (!context_) return;
    context_->status.connect(this, [this](const StatusEvent& event) {
        reported.emit({.type = event.code, .errorCode = event.level});
    });
}

bool ZSP2HttpConnector::initialize(const std::string& sender, const std::string& serviceCode,
                                   const std::string& version, const std::string& userKey) {
    return succeeds("initialize", {sender, serviceCode, version, userKey});
}

bool ZSP2HttpConnector::sendPushRegistration(bool onOff, const std::string& token) {
    return succeeds("sendPushRegistration", {onOff, token});
}

bool ZSP2HttpConnector::sendUpdatePushInfo(bool onOff, const std::string& token) {
    return succeeds("sendUpdatePushInfo", {onOff, token});
}

bool ZSP2HttpConnector::sendUpdateDeviceInfo(const std::string& token) {
    return succeeds("sendUpdateDeviceInfo", {token});
}

bool ZSP2HttpConnector::sendAllReadPushData(const std::string& token) {
    return succeeds("sendAllReadPushData", {token});
}

int ZSP2HttpConnector::getResource(const std::string& resourceId_) {
    const JsonValue result = call("getResource", {resourceId_});
    return result.isNumber() ? result.toInt() : 0;
}

JsonValue ZSP2HttpConnector::call(std::string_view function, const ExtensionContext::Arguments& arguments) {
    return context_ ? context_->call(function, arguments) : JsonValue();
}

bool ZSP2HttpConnector::succeeds(std::string_view function, const ExtensionContext::Arguments& arguments) {
    const JsonValue result = call(function, arguments);
    return result.isFlag() && result.toBool();
}

void ZSP2HttpConnector::onDispose() {
    disposeAndReset(context_);
    Object::onDispose();
}

}  // namespace brakkon
