/*
 * Builds a tank's slot from its record: owner and order choose a layout, which then places the
 * frame, picture, name and bar. The later calls change only these parts and keep no further state,
 * apart from the frame's base label, from which the lit and unlit frames are named.
 */
#include "screens/match/hud/UserSlot.h"

#include <fmt/format.h>

#include "data/MyInfo.h"
#include "data/SkinList.h"
#include "data/TankInfoList.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"

namespace brakkon {
namespace {

// The first point is the slot's own place on the display; the others are measured from the slot.
struct Layout {
    Point place;
    Point name;
    Point thumbnail;
    Point bar;
    const char* frame;
};

// The main tanks and then the support tanks, the player's first.
constexpr Layout kLayouts[2][2] = {
    {{{3, 33}, {53, 32}, {5, 5}, {48, 7}, "LEFT_B"}, {{629, 33}, {110, 32}, {160, 5}, {7, 7}, "RIGHT_B"}},
    {{{3, 88}, {33, 22}, {5, 5}, {30, 7}, "LEFT_S"}, {{692, 88}, {70, 22}, {97, 5}, {7, 7}, "RIGHT_S"}},
};
// Order indexes 0 and 1 are main tanks, and from 2 on they are support tanks.
constexpr int kFirstSupportIndex = 2;
constexpr int kMainNameSize = 15;
constexpr int kSupportNameSize = 10;
constexpr double kSupportThumbnailScale = 0.6;
constexpr double kDeadNameAlpha = 0.5;

// The sprite and its label. An unknown skin or model has no label, and shows nothing.
std::pair<std::string, std::string> thumbnailOf(const TankInfo& ti) {
    // A skin brings its own picture. The plain look and the upgraded look both show the model's
    // weapon, but from different sprites.
    if (ti.tankDeco1 != 0 && ti.tankDeco1 != kUpgradedLook) return {"game_Skin_3", ti.sd ? ti.sd->name : ""};
    const TankInfoData* model = TankInfoList::getInstance().getTankInfoData(ti.tankID);
    return {ti.tankDeco1 == 0 ? "game_tank_thumnail" : "game_tank_thumnail_5", model ? model->weapon : ""};
}

}  // namespace

UserSlot::UserSlot(const TankInfo& ti) {
    const bool isRight = ti.ownerWid != MyInfo::getInstance().wid;
    const bool isSupport = ti.tankOrderIndex >= kFirstSupportIndex;
    // The flags serve as indexes 0 and 1: an opponent's support tank takes kLayouts[1][1], which
    // puts it at {692, 88}.
    const Layout& layout = kLayouts[isSupport][isRight];
    moveTo(layout.place);

    frameLabel_ = layout.frame;
    frame_ = add<SpriteElement>({}, "user_slot", frameLabel_);

    const auto [sprite, picture] = thumbnailOf(ti);
    thumbnail_ = add<SpriteElement>(layout.thumbnail, sprite, picture);
    thumbnail_->_isFlipX = isRight;
    if (isSupport) thumbnail_->scaleX = thumbnail_->scaleY = kSupportThumbnailScale;

    // The two levels are added up, so attack level 3 and hit point level 4 show as Lv.7, with the
    // name directly behind.
    name_ = add<Label>(layout.name,
                       fmt::format("Lv.{}{}", ti.tankAttackLevel + ti.tankHPLevel, ti.td()->displayName),
                       LabelStyle{.color = 0xFFFFFF,
                                  .size = isSupport ? kSupportNameSize : kMainNameSize,
                                  .fontName = "YGO",
                                  .scaleX = 0.85,
                                  .align = isRight ? Align::Right : Align::Left,
                                  .outline = {5}});

    pbBar_ = add<ProgressBar>(layout.bar, isRight ? "right_bar" : "left_bar", "DEFAULT", false,
                              isSupport ? "BAR2" : "BAR");
    setHpShare(1);
}

// The header only declares the types that the Ref members point to, so the destructor stands here,
// where their headers are included.
UserSlot::~UserSlot() = default;

void UserSlot::setTurn(bool isOn) {
    // Built from the base label each time, so repeated calls add no second suffix: LEFT_B becomes
    // LEFT_B_on, and LEFT_B again.
    frame_->setLabel(frameLabel_ + (isOn ? "_on" : ""));
}

void UserSlot::setHpShare(double share) {
    pbBar_->value = share;
}

void UserSlot::dead() {
    // The old picture's label is not kept, so a slot cannot come back from this.
    thumbnail_->setLabel("SKULL");
    name_->alpha = kDeadNameAlpha;
}

}  // namespace brakkon
