/*
 * Shows one player's frame, photo, league letter and nickname. The constructor places the fixed
 * elements for the chosen side, and setUser() fills or clears them as often as needed. render()
 * draws the parts one by one because the photo is not a child of the group and has to come between
 * the frame and the texts.
 */
#include "screens/match/UserPlate.h"

#include "data/League.h"
#include "data/UserInfo.h"
#include "panels/Lettering.h"

namespace brakkon {
namespace {

struct Layout {
    Point league;
    Point name;
};

constexpr Layout kLeftSide{.league = {40, 32}, .name = {72, 29}};
constexpr Layout kRightSide{.league = {-15, 32}, .name = {-15, 29}};
constexpr Point kPhoto{1, 1};
constexpr double kLeagueScale = 0.68;

}  // namespace

UserPlate::UserPlate(Align side, std::string_view placeholder) {
    const Layout& layout = side == Align::Right ? kRightSide : kLeftSide;
    frame_ = add<SpriteElement>({}, "user_pic_bg");
    league_ = add<SpriteElement>(layout.league, "league_icon_league", "");
    league_->scaleX = league_->scaleY = kLeagueScale;
    league_->visble = false;
    name_ = add<Label>(layout.name, placeholder, lettering::gothic(lettering::line(20, side)));
}

// The null passed as the fallback marks a league without a letter, and the icon is then hidden. A
// null user also clears the nickname and the photo, so nothing of the previous player remains.
void UserPlate::setUser(const UserInfo* user) {
    const char* letter = user ? leagueLetter(user->leagueType, nullptr) : nullptr;
    league_->visble = letter != nullptr;
    if (letter) league_->setLabel(letter);
    name_->setText(user ? user->nickname : "");
    photo_ = user ? user->webImage : nullptr;
}

void UserPlate::render(VexelView& view) {
    frame_->render(view);
    if (photo_) {
        // The match places the same picture elsewhere.
        photo_->parentLayer = this;
        photo_->moveTo(kPhoto);
        photo_->render(view);
    }
    league_->render(view);
    name_->render(view);
}

}  // namespace brakkon
