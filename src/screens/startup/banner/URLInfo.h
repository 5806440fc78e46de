// The banner service's addresses, and the two ways in which a banner reaches out.
#pragma once

#include <string>

#include "base/Url.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace brakkon {

struct URLInfo {
    const std::string BANNER_XML_URL = platform().settings().bannerService + "/banner";
    const std::string BANNER_SHOW_RDCODE_URL = platform().settings().bannerShowTracker + "/pv.asp";
    const std::string BANNER_CLICK_RDCODE_URL = platform().settings().bannerTapTracker + "/rdCode.rd";
    const std::string DEFAULT_RDCODE = platform().settings().bannerTrackingCode;
    const std::string DEFAULT_BANNER_CLICK_URL = platform().settings().mobileSite + "/smart";

    // The tracking code and the link in use.
    std::string userRDCode = DEFAULT_RDCODE;
    std::string userBannerClickURL = DEFAULT_BANNER_CLICK_URL;
};

namespace URLSender {

inline void sendRD(const std::string& address, const Form& query) {
    platform().http().sendAndForget({.url = address + '?' + encodeForm(query)});
}

// The link is the service's word, and could name any program that the desktop opens addresses with.
inline void navigateToLink(const std::string& address) {
    if (isWebAddress(address)) platform().openUrl(address);
}

}  // namespace URLSender
}  // namespace brakkon
