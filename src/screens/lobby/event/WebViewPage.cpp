/*
 * Shows the race event's address, completed with the player's id, in a web sheet; closing the
 * sheet disposes of the page.
 */
#include "screens/lobby/event/WebViewPage.h"

#include "base/Text.h"
#include "base/Url.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr std::string_view kPlayerMark = "{0}";

std::string eventAddress() {
    const std::string pattern = web().req_RACEEVENTINFO();
    // A pattern without the mark, an empty one included, gives an empty address.
    if (pattern.find(kPlayerMark) == std::string::npos) return {};
    return replaceFirst(pattern, kPlayerMark, percentEncode(webInfo().profile().KakaoId));
}

}  // namespace

WebViewPage::WebViewPage() : webView(make<WebSheet>(eventAddress())) {
    addDimmer();
    webView->closed.connect(this, &WebViewPage::dispose);
    platform().stage().addChild(webView);
}

void WebViewPage::onDispose() {
    // The sheet is the stage's child, not this layer's, so it has to be disposed of here.
    disposeAndReset(webView);
    UILayer_Bytolbar::onDispose();
}

}  // namespace brakkon
