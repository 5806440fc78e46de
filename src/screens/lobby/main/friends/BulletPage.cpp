/*
 * Fills the gift event's window with the count of gifts and the stamps earned so far. The
 * constructor lays out the pictures, the count and a stamp for each milestone, then updateEvent
 * takes the count from OptionInfo and decides which stamps show. When the window goes, the top bar
 * is updated.
 */
#include "screens/lobby/main/friends/BulletPage.h"

#include <fmt/core.h>

#include "data/OptionInfo.h"
#include "panels/Lettering.h"
#include "screens/lobby/common/LobbyPage.h"
#include "screens/lobby/common/Sprites.h"

namespace brakkon {
namespace {

constexpr Dialog::Layout kLayout{.picture = {28, 48}, .button = {318, 334}, .closeButton = {712, -10}};
// Four stamps need more room than the event window has.
constexpr double kBoardStretch = 1.24;
constexpr Point kTitle{400, 54};
constexpr Point kContent{56, 92};
constexpr Point kCount{700, 143};
constexpr Point kFirstStamp{140, 272};
constexpr Point kStampStep{173, 0};

Ref<SpriteElement> board() {
    loadDirectly({"/ui/popup/popup_event_bg.spr", "/ui/event/event_title.spr", "/ui/event/event_con.spr",
                  "/ui/event/stamp_complete.spr"});
    auto picture = make<SpriteElement>("popup_event_bg");
    picture->scaleX = kBoardStretch;
    return picture;
}

}  // namespace

BulletPage::BulletPage() : Dialog(board(), kLayout) {
    add<SpriteElement>(kContent, "event_con");
    add<SpriteElement>(kTitle, "event_title");
    sendedBulletCountLable = add<Label>(kCount, "", lettering::line(32, Align::Right, lettering::kYellow));
    // The vector's size is the loop's counter, so its stamps stand in the order of kMilestones;
    // the four land at x = 140, 313, 486 and 659.
    for (Point place = kFirstStamp; checkIconVector.size() < kMilestones.size(); place = place + kStampStep) {
        checkIconVector.push_back(add<SpriteElement>(place, "stamp_complete"));
    }
    updateEvent();
}

void BulletPage::updateEvent() {
    OptionInfo& options = OptionInfo::getInstance();
    options.restoreData();
    sendedBulletCountLable->setText(fmt::format("{:02}", options.sendedBulletCount));
    // A milestone counts as reached at its exact number: a count of 10 shows the stamps for 5 and
    // 10 and hides those for 30 and 50.
    for (std::size_t i = 0; i < kMilestones.size(); ++i) {
        checkIconVector[i]->visble = options.sendedBulletCount >= kMilestones[i];
    }
}

void BulletPage::onDispose() {
    if (TopPage* bar = LobbyPage::topPageOf(*this)) bar->update();
    Dialog::onDispose();
}

}  // namespace brakkon
