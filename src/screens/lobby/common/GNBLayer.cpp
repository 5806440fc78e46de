/*
 * Builds the menu from a table of entries and slides it between two heights with a tween that
 * render steps. While it is away it neither draws nor answers to touches. The close button only
 * emits closeTouched, so whoever listens has to call slideOut.
 */
#include "screens/lobby/common/GNBLayer.h"

#include "engine/Quadratic.h"
#include "panels/Lettering.h"
#include "panels/OptionPopupLayer.h"
#include "screens/lobby/common/Badge.h"
#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/help/HelpLayer.h"
#include "screens/lobby/invite/AddPage.h"
#include "screens/lobby/mail/MailPage.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr double kClosedY = -80;
constexpr double kOpenY = -2;
constexpr double kSlideMillis = 100;

constexpr double kEntryY = 12;
constexpr Point kHotspotFromIcon{52, 0};
constexpr Point kTextFromIcon{55, 26};
constexpr Point kCloseButton{738, 14};
constexpr Point kMailBadge{169, 9};
constexpr Point kEventBadge{297, 8};

// Changes the page instead of adding a popup, so the argument is unused; it is there to fit the
// signature of Entry::open.
void openInventory(UILayer_Bytolbar&) {
    webInfo().openPage(WebInfo::InvenPage_CD);
}

template <class Popup>
void openPopup(UILayer_Bytolbar& page) {
    page.addChild(make<Popup>());
}

// An entry is an icon, a text and a hotspot over the text. The name goes to both the icon and the
// hotspot.
constexpr struct Entry {
    double x;
    const char* icon;
    const char* hotspot;
    const char* text;
    const char* name;
    void (*open)(UILayer_Bytolbar& page);
} kEntries[] = {
    {22, "btn_menu01", "BTN_alpha01", "강화상점", "ueInven", openInventory},
    {176, "btn_menu02", "BTN_alpha02", "메일함", "ueMailBox", openPopup<MailPage>},
    {308, "btn_menu03", "BTN_alpha01", "친구추가", "ueAddFriend", openPopup<AddPage>},
    {458, "btn_menu04", "BTN_alpha01", "게임소개", "ueHelp", openPopup<HelpLayer>},
    {608, "btn_menu05", "BTN_alpha02", "옵션", "ueOption", openPopup<OptionPopupLayer>},
};

}  // namespace

GNBLayer::GNBLayer() {
    loadDirectly({"/ui/menu/bg_menu.spr", "/ui/menu/btn_menu01.spr", "/ui/menu/btn_menu02.spr",
                  "/ui/menu/btn_menu03.spr", "/ui/menu/btn_menu04.spr", "/ui/menu/btn_menu05.spr",
                  "/ui/menu/btn_menu_close.spr", "/ui/common/BTN_alpha01.spr", "/ui/common/BTN_alpha02.spr"});
    moveTo({0, kClosedY});
    add<UIElement>({}, "bg_menu")->hasOverLabel = false;
    addEntries();
    addButton(kCloseButton, "btn_menu_close", {this, [this] { closeTouched.emit(); }});
    mailBadge_ = add<SpriteElement>(kMailBadge, "new_s2");
    eventBadge_ = add<SpriteElement>(kEventBadge, "btn_event_new");
    drawNewIcon();
}

void GNBLayer::addEntries() {
    for (const Entry& entry : kEntries) {
        const Point position{entry.x, kEntryY};
        // The entry may be held by reference because the table lives as long as the program. The
        // page is asked for at the tap, not while the menu is being built.
        const auto open = [this, &entry] { entry.open(page()); };
        add<UIElement>(position, entry.icon, "DEFAULT", entry.name)->touchEnd.connect(this, open);
        add<Label>(position + kTextFromIcon, entry.text, lettering::line(20, Align::Left));
        addButton(position + kHotspotFromIcon, entry.hotspot, {this, open})->name = entry.name;
    }
}

// The marks do not follow the data by themselves: this has to be called again when mail or
// invitations change.
void GNBLayer::drawNewIcon() {
    mailBadge_->visble = badge::hasNewMail();
    eventBadge_->visble = badge::hasInvitationRewards();
}

void GNBLayer::slideIn() {
    slideTo(kOpenY);
}

void GNBLayer::slideOut() {
    slideTo(kClosedY);
}

// Starts from wherever the menu is now. Assigning the tween drops a slide still under way, so
// turning back halfway is fine.
void GNBLayer::slideTo(double top) {
    tween = make<Tween>(this, kSlideMillis, Tween::Values{{"y", top}}, TweenProperties{Quadratic::easeIn});
}

// The height alone is not enough: a slide in begins at -80, where the menu would count as away
// before it has moved.
bool GNBLayer::isAway() const {
    return !tween && y() <= kClosedY;
}

void GNBLayer::render() {
    // Stepped even while nothing is drawn, and before the test, so that the frame shows the new
    // position.
    Tween::step(tween);
    if (!isAway()) UILayer_Bytolbar::render();
}

UIElement* GNBLayer::elementAt(Point point) const {
    // With null the touch finds nothing in the closed menu.
    return isAway() ? nullptr : UILayer_Bytolbar::elementAt(point);
}

}  // namespace brakkon
