/*
 * Builds the popup for a newly unlocked special weapon and decides what to announce after an
 * upgrade. announceUpgrade() looks up the unlocks by the tank's level and its upper-cased tribe,
 * then stacks one popup for each item found. If there are none, a message box names the raised
 * ability instead.
 */
#include "screens/lobby/upgrade/ItemPopup.h"

#include <boost/algorithm/string/case_conv.hpp>

#include "data/ItemList.h"
#include "data/TankInfoList.h"
#include "panels/Lettering.h"
#include "screens/lobby/common/Loadout.h"
#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/upgrade/AbilityLayer.h"
#include "ui/MsgBox.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr Point kFrame{186, 87};
// From the frame.
constexpr Point kIcon{66, 14};
constexpr Point kTitle{228, 32};
constexpr Point kCloseButton{378, 10};
constexpr Point kItemFrame{176, 58};
constexpr Point kItem{184, 66};
constexpr Point kName{214, 153};
constexpr Point kDescription{214, 202};
constexpr Point kOkButton{160, 240};
constexpr Point kOkCaption{214, 264};

// An unknown tank gives an empty string rather than an error. The classic locale keeps the
// upper-casing the same whatever locale the program runs in.
std::string raceOf(int tankId) {
    const TankInfoData* tank = TankInfoList::getInstance().getTankInfoData(tankId);
    return tank ? boost::to_upper_copy(tank->tribe, std::locale::classic()) : "";
}

}  // namespace

ItemPopup::ItemPopup(const ItemData& itemData, bool isDimm) {
    loadDirectly({"/ui/common/notice_icon.spr", "/ui/popup/item_bg.spr", "/ui/game/item.spr"});
    if (isDimm) addDimmer();
    // Its label after a touch, "DEFAULT", is the same picture.
    const auto frame = add<UIElement>(kFrame, "popup_bg", "popup_M");
    frame->hasOverLabel = false;

    addOn<SpriteElement>(frame, kItemFrame, "item_bg");
    addOn<SpriteElement>(frame, kItem, "item", Loadout().pictureOf(itemData));
    addOn<SpriteElement>(frame, kIcon, "notice_icon");
    addOn<Label>(frame, kTitle, "새로운 특수무기 획득", lettering::line(26));
    addOn<Label>(frame, kName, itemData.name, lettering::line(22, Align::Center, lettering::kYellow));
    addOn<Label>(frame, kDescription, itemData.description2, lettering::line(17));

    // The buttons are children of the popup and not of the frame, so the frame's offset is added
    // by hand: {186, 87} + {378, 10} puts this one at {564, 97}.
    addButton(kFrame + kCloseButton, "btn_close", {this, [this] { dispose(); }});
    addButton(kFrame + kOkButton, "btn_gray_s", {this, [this] { dispose(); }});
    addOn<Label>(frame, kOkCaption, "확인", lettering::line(24));
}

void announceUpgrade(UILayer_Bytolbar& page, const WebTankData& tank, int upType) {
    const ItemList::Items items = ItemList::getInstance().getUnlockItems(tank.Level(), raceOf(tank.TankId));
    // The first item is added first and lies lowest, so it alone brings the dimmer. With three
    // items the page is darkened once, and it stays dark until that first popup is closed.
    for (const ItemData* item : items) page.add<ItemPopup>({}, *item, item == items.front());
    if (!items.empty()) return;
    const std::string gain = upType == AbilityLayer::ATTACK ? "공격력이 올랐습니다." : "체력이 올랐습니다.";
    MsgBox::open(page, gain + "\n랭킹점수 레벨보너스가 2% 증가하였습니다.");
}

}  // namespace brakkon
