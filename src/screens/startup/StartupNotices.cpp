/*
 * Sorts the rows of the notice list by type: messenger texts are stored, native notices go to the
 * messenger interface, and web pages open as sheets on the stage. open_ counts what is still open,
 * and when it falls to 0 the object disposes of itself and emits allClosed. A forced notice
 * replaces this flow and ends in an exit.
 */
#include "screens/startup/StartupNotices.h"

#include <algorithm>

#include "base/Url.h"
#include "engine/HardwareInfo.h"
#include "messenger/KakaoInterface.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "screens/startup/WebNotice.h"
#include "web/Web.h"

namespace brakkon {
namespace {

// These numbers are matched against the NoticeType field of the answer, so they cannot be
// renumbered here alone.
enum NoticeType {
    kNative = 0,
    kWebPage = 1,
    kForced = 3,
    kGiftText = 100,
    kInviteText = 101,
    kRestingGiftText = 102
};

bool hasType(const JsonValue& row, NoticeType type) {
    return row["NoticeType"].isCode(type);
}

// If a type occurs twice, the later row wins.
void keepMessengerTexts(const std::vector<JsonValue>& rows) {
    for (const JsonValue& row : rows) {
        if (hasType(row, kGiftText)) web().BULLETMESSAGE = row["Content"].toText();
        if (hasType(row, kInviteText)) web().INVITEMESSAGE = row["Content"].toText();
        if (hasType(row, kRestingGiftText)) web().BULLETMESSAGE2 = row["Content"].toText();
    }
}

}  // namespace

StartupNotices::StartupNotices() = default;

StartupNotices::~StartupNotices() = default;

void StartupNotices::show(const JsonValue& answer) {
    const std::vector<JsonValue> rows = answer["noticelist"].items();
    keepMessengerTexts(rows);

    const bool isDevice = HardwareInfo::cpuState != HardwareInfo::CPU_X86;
    const auto forced =
        std::ranges::find_if(rows, [](const JsonValue& row) { return hasType(row, kForced); });
    // On an x86 processor a forced row is passed over, and the ordinary notices are shown.
    isForced_ = isDevice && forced != rows.end();
    if (isForced_) return showNative(*forced);

    // The list itself counts as open, so that a notice that closes at once does not end it early.
    ++open_;
    for (const JsonValue& row : rows) {
        if (hasType(row, kNative) && isDevice) showNative(row);
        if (hasType(row, kWebPage) && !WebNotice::isHiddenToday()) showWeb(row["Content"].toText());
    }
    // Gives back the list's own count. With one web page open_ goes 1, 2, then 1 here, and 0 when
    // the page closes; with no notices it reaches 0 here.
    onClosed();
}

void StartupNotices::showNative(const JsonValue& row) {
    ++open_;
    ki().status.connect(this, &StartupNotices::onStatus);
    ki().notice("공지사항", row["Content"].toText());
}

void StartupNotices::showWeb(const std::string& address) {
    // Returns before counting, since a page that never opens could never be closed and would hold
    // back allClosed.
    if (!isWebAddress(address)) return;
    ++open_;
    webInfo().noticeURL = address;
    const auto& notice = webNotices_.emplace_back(make<WebNotice>(address));
    notice->closed.connect(this, &StartupNotices::onClosed);
    platform().stage().addChild(notice);
}

void StartupNotices::onStatus(const StatusEvent& event) {
    if (event.level == KakaoEvent::NOTICE) onClosed();
}

void StartupNotices::onClosed() {
    // Tested before the count, so closing a forced notice exits and allClosed is not emitted.
    if (isForced_) return platform().exit();
    if (--open_ > 0) return;
    dispose();
    allClosed.emit();
}

void StartupNotices::onDispose() {
    for (const Ref<WebNotice>& notice : webNotices_) notice->dispose();
    Object::onDispose();
}

}  // namespace brakkon
