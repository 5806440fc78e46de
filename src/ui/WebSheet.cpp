/*
 * Lays out a web view and a close button once, in the constructor, from the stage's size at that
 * moment. Margins are fractions of the stage, while the lettering and the button's width are
 * divided by the view's scale to turn design pixels into stage pixels.
 */
#include "ui/WebSheet.h"

#include "base/Numbers.h"
#include "base/Url.h"
#include "engine/VexelView.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/views/Controls.h"
#include "platform/views/WebView.h"

namespace brakkon {
namespace {

// The margins at the top and the sides, and at the bottom, as parts of the stage.
constexpr int kMarginsAcross = 18;
constexpr int kFootersDown = 10;
// In design pixels.
constexpr double kLabelSize = 20;

}  // namespace

WebSheet::WebSheet(const std::string& address) : fontSize_(toInt32(kLabelSize / ZoGlobals::sv->scale)) {
    // On a stage of 900 by 1600 the margin is 50 and the footer 160, so the page is 800 by 1280 at
    // (50, 50) and footer_ is (50, 1440).
    const auto [width, height] = platform().stage().size();
    const int margin = width / kMarginsAcross;
    const int footer = height / kFootersDown;
    footer_ = {1.0 * margin, 1.0 * (height - footer)};

    const auto page = make<WebView>(Size{width - 2 * margin, height - 2 * footer});
    if (isWebAddress(address)) page->loadURL(address);
    page->setPosition({footer_.x, footer_.x});
    addChild(page);

    const Size size{toInt32(PushButton::kStandardSize.width / ZoGlobals::sv->scale), margin - fontSize_};
    const auto button = make<PushButton>("닫기", size, fontSize_);
    button->clicked.connect(this, &WebSheet::close);
    button->setPosition({1.0 * (width - margin - size.width), footer_.y});
    addChild(button);
}

void WebSheet::close() {
    dispose();
    closed.emit();
}

}  // namespace brakkon
