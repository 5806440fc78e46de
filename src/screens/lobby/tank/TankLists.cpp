/*
 * Shows the tanks of one race at a time and passes a touched tank on to its listener. A tab calls
 * showRace, which stores the race, clears the selection and lets update match the slots to that
 * race's tanks. Slots are reused from race to race and their number is adjusted at the end of the
 * row. Outside callers use update to refresh ownership and the main tank without losing the
 * selection.
 */
#include "screens/lobby/tank/TankLists.h"

#include "data/TankInfoList.h"
#include "screens/lobby/common/Sprites.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr Point kBackground{5, 48};
constexpr Point kFirstTab{20, 5};
constexpr Point kTabStep{168, 0};
constexpr Point kPackOnTab{134, 13};
constexpr Point kFirstSlot{29, 59};
constexpr Point kSlotStep{119, 0};

std::size_t mainTankRace() {
    const TankInfoData* tank = TankInfoList::getInstance().getTankInfoData(webInfo().profile().TankId);
    std::size_t race = 0;
    // Stops at the matching label, or at the last one if none matches. Without a main tank the
    // loop doesn't run and the first race is returned.
    while (tank && race + 1 < WebInfo::ArrTxtLabel.size() && tank->tribe != WebInfo::ArrTxtLabel[race])
        ++race;
    return race;
}

}  // namespace

TankLists::TankLists() {
    loadDirectly({"/ui/tankchange/tankpopup_bg.spr", "/ui/tankchange/BTN_tab.spr",
                  "/ui/tankchange/icon_pack.spr", "/ui/tankchange/tab_txt.spr"});
    add<SpriteElement>(kBackground, "tankpopup_bg");
    for (std::size_t race = 0; race < WebInfo::ArrTxtLabel.size(); ++race) addTab(race);
    // Has to follow the loop, since showRace reads the tabs.
    showRace(mainTankRace());
}

void TankLists::addTab(std::size_t race) {
    const Point position = kFirstTab + kTabStep * static_cast<double>(race);
    const auto tab = addButton(position, "BTN_tab", {this, [this, race] { showRace(race); }});
    tab->hasOverLabel = false;
    tab->soundType = SoundType::Item;
    tabs_.push_back(tab);
    add<SpriteElement>(position, "tab_txt", WebInfo::ArrTxtLabel[race]);
    add<SpriteElement>(position + kPackOnTab, "icon_pack");
}

void TankLists::addSlot(TankInfoData& tank) {
    // The number of slots so far gives the place: the first goes to x 29, the second to x 148.
    const Point position = kFirstSlot + kSlotStep * static_cast<double>(slots_.size());
    TankListItem* slot =
        slots_.emplace_back(add<TankListItem>(position, tank, webInfo().profile().TankId)).get();
    // The raw pointer avoids a cycle: with a Ref in here, the slot's own signal would keep the
    // slot alive.
    slot->Touch_TankItem.connect(this, [this, slot](TankInfoData& touched) {
        clearSelection();
        slot->onActivation();
        Touch_TankItem.emit(touched);
    });
}

void TankLists::showRace(std::size_t race) {
    race_ = race;
    for (const auto& tab : tabs_) tab->setLabel(tab == tabs_[race] ? "tab_on" : "tab_off");
    // The slots are reused, so an old mark would otherwise sit on a tank of the new race in the
    // same place.
    clearSelection();
    update();
}

void TankLists::update() {
    // With five slots, a race of seven tanks adds two and a race of four disposes of one; the last
    // loop then gives each slot its tank.
    const auto tanks = TankInfoList::getInstance().getTankDataByTribe(WebInfo::ArrTxtLabel[race_]);
    while (slots_.size() < tanks.size()) addSlot(*tanks[slots_.size()]);
    // Disposed of before the pop, which by itself would just drop this list's reference.
    for (; slots_.size() > tanks.size(); slots_.pop_back()) slots_.back()->dispose();
    for (std::size_t i = 0; i < tanks.size(); ++i) slots_[i]->update(*tanks[i], webInfo().profile().TankId);
}

void TankLists::clearSelection() {
    for (const auto& slot : slots_) slot->offActivation();
}

}  // namespace brakkon
