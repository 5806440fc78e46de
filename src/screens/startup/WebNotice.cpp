#include "screens/startup/WebNotice.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "data/OptionInfo.h"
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
constexpr int kCheckBoxWidth = 600;
constexpr int kCheckBoxDrop = 5;
// In design pixels.
constexpr double kLabelSize = 20;

// The month counts from 0 in the options file.
std::string todayText() {
    const DateTime today = platform().clock().localTime();
    return fmt::format("{}.{}.{}", today.year, today.month - 1, today.day);
}

}  // namespace

WebNotice::WebNotice(const std::string& address) {
    const auto [width, height] = platform().stage().size();
    const int margin = width / kMarginsAcross;
    const int footer = height / kFootersDown;
    const double scale = ZoGlobals::sv->scale;
    const int fontSize = toInt32(kLabelSize / scale);
    const auto place = [this](const Ref<View>& view, int x, int y) {
        view->setPosition({1.0 * x, 1.0 * y});
        addChild(view);
    };

    const auto page = make<WebView>(Size{width - 2 * margin, height - 2 * footer});
    page->loadURL(address);
    place(page, margin, margin);

    const auto box = make<CheckBox>("오늘 하루 보지 않기", kCheckBoxWidth, fontSize);
    hideToday_ = box;
    place(box, margin, height - footer + kCheckBoxDrop);

    const Size size{toInt32(PushButton::kStandardSize.width / scale), margin - fontSize};
    const auto button = make<PushButton>("닫기", size, fontSize);
    button->clicked.connect(this, &WebNotice::close);
    place(button, width - margin - size.width, height - footer);
}

bool WebNotice::isHiddenToday() {
    OptionInfo::getInstance().restoreData();
    return OptionInfo::getInstance().viewNotice == todayText();
}

void WebNotice::close() {
    if (hideToday_->isChecked()) {
        OptionInfo::getInstance().viewNotice = todayText();
        OptionInfo::getInstance().saveData();
    }
    dispose();
    closed.emit();
}

}  // namespace brakkon
