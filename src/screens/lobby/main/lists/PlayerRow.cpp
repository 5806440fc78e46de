/*
 * Fills the parts of a player's row on demand, so the same row can be written again with new data.
 * Texts go through write(), which replaces a label only when its text changes, while showTank()
 * renews the race icon on each call.
 */
#include "screens/lobby/main/lists/PlayerRow.h"

#include "data/League.h"
#include "data/TankInfoList.h"
#include "panels/Lettering.h"
#include "panels/RaceIcon.h"
#include "screens/lobby/common/Sprites.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

using namespace lettering;

constexpr Point kTankNameFromRace{26, 13};
constexpr double kLevelRoom = 58;

}  // namespace

bool isLocalPlayer(int wid) {
    return wid == webInfo().profile().Wid;
}

const char* shieldLabel(int leagueType) {
    return leagueLetter(leagueType, "E");
}

void PlayerRow::write(Ref<Label>& label, Point position, std::string_view text, LabelStyle style,
                      double room) {
    // Only the text is compared, so a call with the same text but another style or position
    // changes nothing.
    if (label && label->text() == text) return;
    disposeAt(label);
    label = fitted(text, style, room);
    label->moveTo(position);
    addChild(label);
}

void PlayerRow::showNickname(std::string_view nickname, int size) {
    write(lbNick, layout_.nickname, nickname, gothic(line(size, Align::Left)), layout_.nicknameRoom);
}

void PlayerRow::showLevel(int level) {
    write(lbLevel, layout_.level, "Lv." + std::to_string(level), line(21, Align::Left, kCyan), kLevelRoom);
}

void PlayerRow::showTank(int tankId) {
    const TankInfoData* tank = TankInfoList::getInstance().getTankInfoData(tankId);
    // Returning before anything is touched leaves the icon and name of the tank shown before.
    if (!tank) return;
    loadDirectly({"/ui/common/icon_race_s.spr"});
    disposeAt(seIconRace);
    seIconRace = add<RaceIcon>(layout_.race, tank->tribe);
    write(lbTankName, layout_.race + kTankNameFromRace, tank->tankName, gothic(line(16, Align::Left)),
          layout_.tankNameRoom);
}

void PlayerRow::setTankVisible(bool isVisible) {
    // The icon and the tank's name are both made in showTank(), so checking the icon covers the
    // label too. Before the first known tank there is nothing to hide.
    if (seIconRace) seIconRace->visble = lbTankName->visble = isVisible;
}

}  // namespace brakkon
