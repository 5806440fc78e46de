/*
 * Lays out the battle controls and sends each touch either to a pressed element or to the aiming
 * gauge of the tank on turn. The target is captured when the touch begins, so later moves and the
 * release go to it wherever the finger is. The item slots and driving buttons are switched
 * together by animateSlot() and disableSlot(), while an item or a shot dims the slots. Tanks are
 * looked up in the game layer at each use, so that layer must exist before the first touch or
 * frame.
 */
#include "battle/hud/BattleHud.h"

#include <fmt/format.h>

#include "battle/BattleLayer.h"
#include "battle/BattleScene.h"
#include "battle/hud/ControlUI.h"
#include "battle/hud/ItemButton.h"
#include "battle/hud/Meters.h"
#include "battle/hud/TouchUI.h"
#include "data/MessageList.h"
#include "engine/HardwareInfo.h"

namespace brakkon {
namespace {

constexpr Point kDrivingPad{629, 393};
constexpr Point kLeftButton{635, 398};
constexpr Point kRightButton{716, 398};
constexpr Point kItemBar{6, 393};
constexpr Point kFirstSlot{9, 396};
constexpr Point kSlotSpacing{82, 0};
constexpr Point kEnergyCaption{10, 366};
constexpr Point kEnergyText{131, 369};
constexpr Point kPipTrack{169, 369};
constexpr Point kPips{173, 372};
constexpr LabelStyle kEnergyStyle{.color = 0xFFFFFF, .size = 24, .outline = {5}};
constexpr int kFullEnergyMessage = 30012;

}  // namespace

BattleHud::BattleHud(BattleScene& scene) : gameScene(scene), wind_(make<WindDisplay>()) {
    moveTo(HardwareInfo::start());
    touchUI = add<TouchUI>({});
    add<SpriteElement>(kDrivingPad, "navi_bg");
    btnLeft_ = addDrivingButton(kLeftButton, "left_navi", InputController::Way::Left);
    btnRight_ = addDrivingButton(kRightButton, "right_navi", InputController::Way::Right);
    enableDriving(false);
    addItemBar();
}

BattleHud::~BattleHud() = default;

Ref<Button> BattleHud::addDrivingButton(Point at, const char* sprite, InputController::Way way) {
    auto button = add<Button>(at, sprite);
    button->touchBegin.connect(this, [this, way] {
        // The button does not pick a tank: every controller is told of the press, and likewise of
        // the release below.
        for (const auto& tank : gameScene.gameLayer->tanks) tank->controller.begenInput(way);
    });
    button->touchEnd.connect(this, [this, way] {
        for (const auto& tank : gameScene.gameLayer->tanks) tank->controller.endInput(way);
    });
    return button;
}

void BattleHud::addItemBar() {
    itemBG_ = add<SpriteElement>(kItemBar, "itemBG");
    Point at = kFirstSlot;
    for (Ref<ItemButton>& slot : btnSlots) {
        slot = add<ItemButton>(at);
        // The reference is to the entry in btnSlots, not to the loop's variable, so it stays valid
        // after the loop.
        slot->touchEnd.connect(this, [this, &slot] { chooseItem(*slot); });
        at = at + kSlotSpacing;
    }

    const auto caption = add<SpriteElement>(kEnergyCaption, "txt_sw_energy");
    lbEnergy_ = add<Label>(kEnergyText, "0", kEnergyStyle);
    const auto track = add<SpriteElement>(kPipTrack, "sw_bg");
    energyPoint_ = add<EnergyPoint>(kPips);
    // Kept as a group, so that showItemBar() can hide the energy display along with the slots.
    energyRow_ = {caption, lbEnergy_, track, energyPoint_};
}

void BattleHud::viewAvata(Tank& tank) {
    tank.turnEnd();
}

void BattleHud::showWind(int wind) {
    wind_->setWind(wind);
}

void BattleHud::renderWind() {
    wind_->render();
}

void BattleHud::setEnergy(int energy) {
    // The number is stored as well as shown, because enableSlot() later hands it to the slots.
    energy_ = energyPoint_->value = energy;
    lbEnergy_->setHtmltext(fmt::format("<font color='#ffff00'>{}</font>/{}", energy,
                                       MessageList::getInstance().getMessage(kFullEnergyMessage)));
}

void BattleHud::showItemBar(bool isShown) {
    itemBG_->visble = isShown;
    for (const auto& slot : btnSlots) slot->visble = isShown;
    for (const auto& part : energyRow_) part->visble = isShown;
}

void BattleHud::setItems(const TankInfo& tank) {
    for (std::size_t i = 0; i < btnSlots.size(); ++i) {
        ItemButton& slot = *btnSlots[i];
        // Slots beyond the tank's last special weapon get no item and show "lock".
        const WeaponData* item = i < tank.exwd.size() ? tank.exwd[i] : nullptr;
        slot.setItemName(item ? item->name : "lock");
        if (!item) continue;
        slot.itemIndex = item->itemIndex;
        slot.setEnergy(item->energy);
    }
    disableSlot();
}

void BattleHud::disableSlot() {
    // The exchange clears the flag and returns its former value, so a second call in a row stops
    // here.
    if (!std::exchange(isBarOn_, false)) return;
    enableDriving(false);
    dimSlots();
}

void BattleHud::animateSlot() {
    // The counterpart of disableSlot(): when the bar is already on, nothing is reset, and an item
    // used since then stays marked as used.
    if (std::exchange(isBarOn_, true)) return;
    enableDriving(true);
    isItemUsed_ = false;
    itemBG_->visble = true;
    for (const auto& slot : btnSlots) slot->buttonVisble();
}

void BattleHud::enableSlot(int tankOrderIndex, bool isCount) {
    for (const auto& slot : btnSlots) slot->buttonEnable(energy_, tankOrderIndex, isCount);
}

void BattleHud::enableDriving(bool isOn) {
    btnLeft_->enable = btnRight_->enable = isOn;
}

void BattleHud::dimSlots() {
    for (const auto& slot : btnSlots) slot->itemUse();
}

void BattleHud::chooseItem(ItemButton& slot) {
    // A slot that refuses leaves the others as they are, and onItemChosen() is not called.
    if (!slot.useItem(gameScene.gameLayer->turn)) return;
    isItemUsed_ = true;
    dimSlots();
    onItemChosen(slot.itemIndex);
}

void BattleHud::beginAim(ControlUI& gauge, Point start) {
    // The gauge and the touch display are given the same start and later the same finger
    // positions, so that they show one and the same drag.
    gauge.setLocation(start);
    touchUI->setLocation(start);
}

void BattleHud::dragAim(ControlUI& gauge, Point finger) {
    gauge.initControlUI(finger);
    touchUI->initTouchUI(finger);
}

void BattleHud::releaseAim(ControlUI& gauge) {
    // A release without a shot gives driving back, since the start of the drag may have switched
    // it off. After a shot it is not switched on here.
    if (gauge.shoot()) {
        dimSlots();
    } else {
        enableDriving(true);
    }
    touchUI->touchOutEvent();
}

void BattleHud::cancelAim() {
    touchUI->hide();
    // Only captured gauges are forgotten, so that a finger still down no longer aims. A button
    // held at the same time keeps its capture and still gets its release.
    for (WeakRef<UIElement>& captured : touchButtons) {
        if (dynamic_cast<ControlUI*>(captured.get())) captured = nullptr;
    }
}

UIElement* BattleHud::firstElementAt(Point point) const {
    // The display's own elements come before the gauges, so a button that covers a tank gets the
    // touch. Children that are plain sprites are no UIElement and let it through.
    for (const auto child : list) {
        auto* element = dynamic_cast<UIElement*>(child.get());
        if (element && element->hitTest(point.x, point.y)) return element;
    }
    for (const auto& tank : gameScene.gameLayer->tanks) {
        // Any tank's gauge counts as a hit here, not just that of the tank on turn.
        if (tank->controlUI->hitTest(point.x, point.y)) return tank->controlUI.get();
    }
    return nullptr;
}

void BattleHud::touchBeginHandler(const TouchEvent& event) {
    const Point point = event.viewPoint();
    UIElement* element = firstElementAt(point);
    // A hit on a gauge is not pressed like a button but goes on to the aiming below.
    if (element && !dynamic_cast<ControlUI*>(element)) {
        captureSlot(event) = element;
        element->press(event);
        return;
    }

    // A drag that begins on a gauge is measured from the tank, any other from where it began.
    ControlUI& gauge = *gameScene.gameLayer->turnTank().controlUI;
    if (!gauge.enable || (!element && isShoot)) return;
    // Only a drag from open ground stops the driving; isShoot, too, bars only that kind, while a
    // disabled gauge refuses both.
    if (!element) enableDriving(false);
    // The captured gauge is that of the tank on turn, even if the finger came down on another
    // tank's.
    captureSlot(event) = &gauge;
    beginAim(gauge, element ? gauge.absolutePosition() : point);
}

ControlUI* BattleHud::capturedGauge(const TouchEvent& event) {
    // Null when the touch has captured a button or nothing, which leaves the event to the base
    // class.
    return dynamic_cast<ControlUI*>(captureSlot(event).get());
}

void BattleHud::touchMoveHandler(const TouchEvent& event) {
    if (ControlUI* gauge = capturedGauge(event)) return dragAim(*gauge, event.viewPoint());
    UILayer::touchMoveHandler(event);
}

void BattleHud::touchEndHandler(const TouchEvent& event) {
    // Read before the base class ends the touch, so that the release does not depend on the
    // capture outlasting that call.
    ControlUI* gauge = capturedGauge(event);
    UILayer::touchEndHandler(event);
    if (gauge) releaseAim(*gauge);
}

void BattleHud::render() {
    UILayer::render();
    renderWind();
    // Drawn last, so the gauge of the tank on turn lies above the controls and the wind.
    gameScene.gameLayer->turnTank().controlUI->subrender(sv);
}

void BattleHud::onDispose() {
    // The wind display was made without being added to the layer, so it is drawn and disposed by
    // hand.
    wind_->dispose();
    UILayer::onDispose();
}

}  // namespace brakkon
