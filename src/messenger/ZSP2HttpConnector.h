// The publisher's push service: each operation is one call of its native extension, and each of the
// extension's reports one event.
#pragma once

#include <string>

#include "platform/extensions/ExtensionContext.h"

namespace brakkon {

struct ZSP2HttpConnectorEvent {
    static constexpr const char* PUSH_REGISTRATION = "sendPushRegistration";
    static constexpr const char* UPDATE_DEVICE_INFO = "sendUpdateDeviceInfo";
    static constexpr const char* UPDATE_PUSH_INFO = "sendUpdatePushInfo";
    static constexpr const char* READ_ALL_PUSH_DATA = "sendAllReadPushData";

    std::string type;
    std::string errorCode;
};

class ZSP2HttpConnector : public Object {
public:
    static constexpr const char* EXTENSION_ID = Extensions::kPushId;

    ZSP2HttpConnector();

    // Without the extension nothing is reported, and every operation answers false or 0.
    bool isSupported() const { return context_ != nullptr; }

    bool initialize(const std::string& sender, const std::string& serviceCode, const std::string& version,
                    const std::string& userKey = "");
    bool sendPushRegistration(bool onOff, const std::string& token = "");
    bool sendUpdatePushInfo(bool onOff, const std::string& token = "");
    bool sendUpdateDeviceInfo(const std::string& token = "");
    bool sendAllReadPushData(const std::string& token = "");
    int getResource(const std::string& resourceId_);

    // Reports of every type.
    Signal<const ZSP2HttpConnectorEvent&> reported;

protected:
    void onDispose() override;

private:
    JsonValue call(std::string_view function, const ExtensionContext::Arguments& arguments);
    bool succeeds(std::string_view function, const ExtensionContext::Arguments& arguments);

    Ref<ExtensionContext> context_;
};

}  // namespace brakkon
