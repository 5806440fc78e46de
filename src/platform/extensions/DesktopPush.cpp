/*
 * Answers four known push requests, and `initialize` as a registration, by reporting success
 * without contacting a service.
 */
#include "platform/extensions/DesktopPush.h"

#include <algorithm>

namespace brakkon {
namespace {

constexpr std::string_view kRegistration = "sendPushRegistration";
constexpr std::string_view kRequests[] = {kRegistration, "sendUpdatePushInfo", "sendUpdateDeviceInfo",
                                          "sendAllReadPushData"};
constexpr const char* kNoError = "0";

}  // namespace

JsonValue DesktopPush::call(std::string_view function, const Arguments&) {
    // The service registers by itself once it is initialised.
    const std::string_view request = function == "initialize" ? kRegistration : function;
    if (std::ranges::find(kRequests, request) == std::end(kRequests)) return {};
    // Here the level holds the error number and the code names the request: `initialize` is
    // answered with "0" and "sendPushRegistration".
    report({kNoError, std::string(request)});
    return true;
}

}  // namespace brakkon
