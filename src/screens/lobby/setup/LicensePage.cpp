/*
 * Shows the choices made so far as an ID card, then takes the player through registration into the
 * tutorial. The next button starts Registration, whose success leads to fetchProfile and, with a
 * good answer, to the tutorial. A refusal shows the service's code, and a failed profile request
 * offers another try. The choices are read from webInfo(), so the earlier steps must have stored
 * them.
 */
#include "screens/lobby/setup/LicensePage.h"

#include <fmt/format.h>

#include "data/AvataList.h"
#include "data/TankInfoData.h"
#include "platform/Platform.h"
#include "screens/lobby/setup/Registration.h"
#include "screens/lobby/setup/TankSelectPage.h"
#include "ui/MsgBox.h"
#include "ui/Navigator.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr Point kCard{110, 66};
// From the card.
constexpr Point kPortrait{24, 72};
constexpr Point kChip{56, 236};
constexpr Point kCaptions{174, 72};
constexpr Point kName{248, 88};
constexpr Point kRaceWord{250, 122};
constexpr Point kSex{248, 156};
constexpr Point kIssueDate{248, 190};
constexpr Point kTankText{184, 219};
constexpr Point kRaceIcon{490, 10};
constexpr Point kTankFeet{494, 276};

constexpr std::uint32_t kInk = 0x1B2140;
constexpr LabelStyle kEntryStyle{.color = kInk, .size = 22, .valign = VAlign::Center};
constexpr LabelStyle kTankTextStyle{.color = kInk, .size = 15, .fontName = "YGO", .leading = 4};

// Pads with zeros and separates with commas, so month 3 and day 5 print as 03 and 05.
std::string issueDate() {
    const DateTime today = platform().clock().localTime();
    return fmt::format("{:04},{:02},{:02}", today.year, today.month, today.day);
}

// Takes the race from build, since SetupPage::race() is protected and out of reach for a free
// function.
void fillCard(DisplayGroup& card, std::size_t race) {
    const WebInfo& choices = webInfo();
    card.add<SpriteElement>({}, "licenseBG");
    // Avatars count from 1 and the labels from 0, so avatar 6 takes the label at index 5.
    card.add<SpriteElement>(kPortrait, "license_avatar",
                            WebInfo::ArrLicenseLabel.at(choices.selWebGameUserData.Avatar - 1));
    card.add<Label>(kName, choices.kaTalkUserData["nickname"].toText(), kEntryStyle);
    card.add<SpriteElement>(kRaceIcon, "icon_race_B", WebInfo::ArrIconLabel.at(race));
    card.add<SpriteElement>(kRaceWord, "txt_race", std::string("txt_") + WebInfo::ArrTxtLabel.at(race));
    card.add<SpriteElement>(kCaptions, "txt_license_c");
    // Without avatar data the card leaves this entry blank; the tank's text and picture below are
    // left out likewise.
    if (choices.selAvatarData) card.add<Label>(kSex, choices.selAvatarData->sex, kEntryStyle);
    card.add<Label>(kIssueDate, issueDate(), kEntryStyle);
    card.add<SpriteElement>(kChip, "iccard");
    if (const TankInfoData* tank = choices.selTankInfo) {
        card.add<Label>(kTankText, tank->description, kTankTextStyle);
        card.add<SpriteElement>(kTankFeet, "tank_thumnail", tank->fileName);
    }
}

}  // namespace

LicensePage::LicensePage() {
    load({"/ui/tank_select/licenseBG.spr", "/ui/tank_select/license_avatar.spr", "/ui/tank_select/iccard.spr",
          "/ui/tank_select/txt_license_c.spr", "/ui/game/tank_thumnail.spr"});
}

void LicensePage::build() {
    addScenery();
    addFrame(3);
    fillCard(*add<DisplayGroup>(kCard), race());
    ueNext = addNextButton({this, &LicensePage::registerPlayer});
    uePrev = addBackButton({this, [this] { sv.changeScene(make<TankSelectPage>()); }});
}

void LicensePage::registerPlayer() {
    // Keeps a second touch from connecting the signals and starting the registration again.
    ueNext->enable = false;
    ueNext->setLabel("OFF");
    Registration& registration = Registration::getInstance();
    // Both signals are connected before start, because start emits `succeeded` at once for a
    // player who is already registered, and a later connection would miss it.
    registration.succeeded.connect(this, &LicensePage::fetchProfile);
    registration.refused.connect(this, &LicensePage::onRefused);
    registration.start();
}

void LicensePage::onRefused(const std::string& code) {
    MsgBox::open(*this, "유저 등록 실패 : " + code);
}

void LicensePage::fetchProfile() {
    // A new chain for each try, since one stops answering after a number of them.
    disposeAndReset(webDataInitor);
    webDataInitor = make<WebDataInitor>();
    webDataInitor->COMPLETE_INIT.connectOnce(this, &LicensePage::onProfile);
    webDataInitor->request_GETGAMEUSER();
}

void LicensePage::onProfile(SignInResult result) {
    // By now the player has been registered, so an answer that still says "new user" is treated
    // like an error.
    if (result.isError || result.isNewUser) {
        const auto retry = [this](unsigned flag) {
            // Repeats the profile request alone, since the registration before it has already
            // succeeded.
            if (flag == MsgBox::OK) fetchProfile();
        };
        MsgBox::open(*this, "접속이 지연되고 있습니다.\n다시 시도하시겠습니까?", MsgBox::OK, {this, retry});
        return;
    }
    uePrev->enable = false;
    // Clears the registered mark only when the profile has arrived. Until then, a player who
    // leaves this page and returns goes straight on to the profile without registering twice.
    Registration::getInstance().finish();
    navigator().openTutorial();
}

void LicensePage::onDispose() {
    // The chain was created with make and not added to the page as an element, so the page
    // disposes of it here before the base class cleans up.
    disposeAndReset(webDataInitor);
    SetupPage::onDispose();
}

}  // namespace brakkon
