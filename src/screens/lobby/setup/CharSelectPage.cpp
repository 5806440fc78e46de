/*
 * Lets the player pick one of six pilots and keeps the choice in webInfo(), where the later steps
 * read it. Once the sprites are loaded, build sets a default pilot, adds the elements and ends
 * with choose. Each button calls choose too, so the stored choice, the scenery, the card and the
 * lit button change together.
 */
#include "screens/lobby/setup/CharSelectPage.h"

#include "data/AvataList.h"
#include "panels/RaceIcon.h"
#include "screens/lobby/setup/TankSelectPage.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

// The order matters: the position plus 1 is the avatar's number, and each pair of entries belongs
// to one race.
constexpr struct {
    const char* sprite;
    const char* name;
} kButtons[] = {{"btn_ae_m", "ueEarthMan1"},   {"btn_ae_w", "ueEarthWoman2"}, {"btn_ap_m", "uePlutoMan3"},
                {"btn_ap_w", "uePlutoWoman4"}, {"btn_ag_m", "ueGuardMan5"},   {"btn_ag_w", "ueGuardWoman6"}};

constexpr Point kCharacter{26, 4};
constexpr Point kFirstButton{14, 386};
constexpr Point kButtonStep{96, 0};
constexpr Point kButtonRaceIcon{31, 67};
constexpr int kTextSize = 23;

}  // namespace

CharSelectPage::CharSelectPage() {
    load({"/ui/tank_select/avatar_B.spr", "/ui/common/icon_race_s.spr", "/ui/tank_select/btn_ae_m.spr",
          "/ui/tank_select/btn_ae_w.spr", "/ui/tank_select/btn_ap_m.spr", "/ui/tank_select/btn_ap_w.spr",
          "/ui/tank_select/btn_ag_m.spr", "/ui/tank_select/btn_ag_w.spr"});
}

void CharSelectPage::build() {
    int& avatar = webInfo().selWebGameUserData.Avatar;
    // Must come before addScenery, which takes the race from the same user data.
    if (avatar == kUnset) avatar = 1;

    seBg = addScenery();
    seCharacter = add<SpriteElement>(kCharacter, "avatar_B");
    addFrame(1);
    card_ = add<SetupCard>(SetupCard::kPosition, kTextSize);
    addNextButton({this, [this] { sv.changeScene(make<TankSelectPage>()); }});
    addAvatarButtons();
    // Comes last, since choose uses the scenery, the picture, the card and the buttons made above.
    choose(avatar);
}

void CharSelectPage::addAvatarButtons() {
    for (int index = 0; const auto& [sprite, elementName] : kButtons) {
        const int avatar = index + 1;
        const auto button =
            addButton(kFirstButton + kButtonStep * index, sprite, {this, [this, avatar] { choose(avatar); }});
        button->name = elementName;
        // Halving the index gives the race: 0 and 1 give 0, 2 and 3 give 1, 4 and 5 give 2.
        addOn<RaceIcon>(button, kButtonRaceIcon, WebInfo::ArrTxtLabel.at(index / 2));
        buttons_.push_back(button);
        ++index;
    }
}

void CharSelectPage::choose(int avatar) {
    const AvataData* data = AvataList::getInstance().getAvataData(avatar);
    // Stored before race() is called below, so that the scenery and the card follow the new pilot.
    webInfo().selWebGameUserData.Avatar = avatar;
    webInfo().selAvatarData = data;

    seBg->setLabel(WebInfo::ArrBgLabel.at(race()));
    seCharacter->setLabel(WebInfo::ArrCharLabel.at(avatar - 1));
    card_->show(race(), data ? data->name : "", data ? data->description : "");
    for (const auto& button : buttons_) button->setLabel("DEFAULT");
    buttons_.at(avatar - 1)->setLabel("OVER");
}

}  // namespace brakkon
