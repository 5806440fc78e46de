/*
 * Adds a check box to a web sheet and remembers the day on which it was ticked. close() writes the
 * day to the options and isHiddenToday() compares it with the current one, so the choice lapses by
 * itself when the local date changes.
 */
#include "screens/startup/WebNotice.h"

#include <fmt/core.h>

#include "data/OptionInfo.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/views/Controls.h"

namespace brakkon {
namespace {

constexpr int kCheckBoxWidth = 600;
constexpr int kCheckBoxDrop = 5;

// The month counts from 0 in the options file.
std::string todayText() {
    // January is written as 0 and December as 11. Writing and comparing both go through this
    // function, so the two texts agree.
    const DateTime today = platform().clock().localTime();
    return fmt::format("{}.{}.{}", today.year, today.month - 1, today.day);
}

}  // namespace

WebNotice::WebNotice(const std::string& address) : WebSheet(address) {
    const auto box = make<CheckBox>("오늘 하루 보지 않기", kCheckBoxWidth, fontSize_);
    box->setPosition(footer_ + Point{0, kCheckBoxDrop});
    addChild(box);
    hideToday_ = box;
}

bool WebNotice::isHiddenToday() {
    OptionInfo::getInstance().restoreData();
    return OptionInfo::getInstance().viewNotice == todayText();
}

void WebNotice::close() {
    // A tick counts only on closing, and is saved before the base class closes the sheet.
    if (hideToday_->isChecked()) {
        OptionInfo::getInstance().viewNotice = todayText();
        OptionInfo::getInstance().saveData();
    }
    WebSheet::close();
}

}  // namespace brakkon
