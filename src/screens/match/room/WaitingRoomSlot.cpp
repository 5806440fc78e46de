/*
 * Draws one tank card in two states. render() draws the background and then either the tank's
 * group or the turning spinner, so visble chooses between these two and does not hide the card.
 * setUser() turns it on and fills the tank's group anew.
 */
#include "screens/match/room/WaitingRoomSlot.h"

#include "data/UserInfo.h"
#include "engine/ArrayUtil.h"
#include "panels/Lettering.h"
#include "panels/RaceIcon.h"

namespace brakkon {
namespace {

struct TextRow {
    Point levelWord;
    Point level;
    Point race;
    Point name;
    Align nameAlign;
};

constexpr TextRow kLeftRow{{7, 19}, {32, 19}, {7, 124}, {34, 138}, Align::Left};
constexpr TextRow kRightRow{{88, 19}, {113, 19}, {113, 124}, {112, 138}, Align::Right};
constexpr Point kSpinner{73, 62};
constexpr Point kTank{73, 110};
constexpr double kTankScale = 1.35;
// Radians a frame.
constexpr double kSpin = 0.2;

}  // namespace

WaitingRoomSlot::WaitingRoomSlot(const std::string& direction)
    : isLeft_(direction == "LEFT"),
      background_(add<SpriteElement>({}, "standby_T_slot", direction)),
      spinner_(add<SpriteElement>(kSpinner, "loading_circle")),
      tank_(add<DisplayGroup>({})) {
    visble = false;
}

void WaitingRoomSlot::setUser(const UserInfo& user, bool isSub) {
    // Set before the model is looked up, so a missing model stops the spinner too.
    visble = true;
    tank_->removeAll();
    const TankInfo& info = isSub ? user.subTankInfo : user.tankInfo;
    const TankData* model = info.td();
    if (!model) return;

    // sd, where there is one, replaces the model's own sprite file.
    const std::string& file = info.sd ? info.sd->sprName : model->sprName;
    const auto body = tank_->add<SpriteElement>(kTank, ArrayUtil::getFileName(file), "Normal");
    body->scaleX = body->scaleY = kTankScale;
    // Unflipped, the tank faces left, so only the left card's has to be turned.
    body->_isFlipX = isLeft_;

    const TextRow& row = isLeft_ ? kLeftRow : kRightRow;
    tank_->add<Label>(row.levelWord, "Lv.", lettering::line(17, Align::Left));
    // The level is a sum: attack 4 and HP 3 show as 7.
    tank_->add<Label>(row.level, std::to_string(info.tankAttackLevel + info.tankHPLevel),
                      lettering::line(19, Align::Left, lettering::kYellow));
    tank_->add<RaceIcon>(row.race, model->group);
    tank_->add<Label>(row.name, model->displayName, lettering::line(17, row.nameAlign));
}

void WaitingRoomSlot::render(VexelView& view) {
    background_->render(view);
    if (visble) return tank_->render(view);
    // Turns only while it is drawn; a full circle takes about 31 frames.
    spinner_->rotation += kSpin;
    spinner_->render(view);
}

}  // namespace brakkon
