/*
 * Supplies the set-up pages with their loading sequence, shared elements and presentation card. A
 * page calls load from its constructor; when the sprites are ready, its own build runs and loading
 * is finished. The race is read from webInfo() on each call and serves as the index into the label
 * tables, so the elements show the race that is stored when they are made or updated.
 */
#include "screens/lobby/setup/SetupPage.h"

#include "engine/SpriteManager.h"
#include "panels/Lettering.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

// Queued by load for each page, so a page names just the files that it needs besides these.
constexpr std::array kSharedFiles{
    "/ui/tank_select/bg_race.spr",    "/ui/tank_select/bg_over_b.spr",   "/ui/tank_select/setup_title.spr",
    "/ui/tank_select/setup_card.spr", "/ui/tank_select/icon_race_B.spr", "/ui/tank_select/txt_race.spr",
    "/ui/tank_select/btn_next.spr",   "/ui/tank_select/btn_prev.spr",    "/ui/tank_select/icon_next.spr"};

constexpr Point kNextButton{606, 398};
constexpr Point kBackButton{14, 398};
// From a button.
constexpr Point kNextCaption{74, 30};
constexpr Point kNextArrow{132, 14};
constexpr Point kBackCaption{106, 30};
constexpr Point kBackArrow{16, 14};

// From the card.
constexpr Point kRaceIcon{20, 14};
constexpr Point kRaceWord{104, 16};
constexpr Point kTitle{101, 63};
constexpr Point kDescription{24, 106};

}  // namespace

// Has to be called from the final page's constructor: during a base class's constructor, the
// virtual call to build would not reach the page's own version.
void SetupPage::load(std::initializer_list<const char*> ownFiles) {
    for (const char* file : kSharedFiles) SpriteManager::getInstance().push(file);
    // The page is built before loading is declared finished, so its elements exist by then.
    const auto onLoaded = [this] {
        build();
        finishLoading();
    };
    loadSprites(ownFiles, {this, onLoaded});
}

std::size_t SetupPage::race() {
    return static_cast<std::size_t>(webInfo().selWebGameUserData.Race());
}

// Returns the element so that a page can relabel it when the race changes, as CharSelectPage does;
// the other pages ignore it.
Ref<SpriteElement> SetupPage::addScenery() {
    return add<SpriteElement>({}, "bg_race", WebInfo::ArrBgLabel.at(race()));
}

void SetupPage::addFrame(int step) {
    add<SpriteElement>({}, "bg_over_b");
    add<SpriteElement>({}, "setup_title", std::to_string(step));
}

Ref<UIElement> SetupPage::addNextButton(Callback<> onTouchEnd) {
    auto button = addButton(kNextButton, "btn_next", std::move(onTouchEnd));
    // The caption and the arrow are placed from the button's corner, so moving kNextButton moves
    // all three.
    addOn<Label>(button, kNextCaption, "다음단계", lettering::line(26));
    addOn<SpriteElement>(button, kNextArrow, "icon_next", "next");
    return button;
}

Ref<UIElement> SetupPage::addBackButton(Callback<> onTouchEnd) {
    auto button = addButton(kBackButton, "btn_prev", std::move(onTouchEnd));
    addOn<Label>(button, kBackCaption, "이전단계", lettering::line(26));
    addOn<SpriteElement>(button, kBackArrow, "icon_next", "prev");
    return button;
}

// The emblem, the race word and both texts start without content; show must be called to fill
// them.
SetupCard::SetupCard(int textSize) {
    add<SpriteElement>({}, "setup_card");
    seIconRace = add<SpriteElement>(kRaceIcon, "icon_race_B");
    seTxtRace = add<SpriteElement>(kRaceWord, "txt_race");
    title_ = add<Label>(kTitle, "", lettering::line(36, Align::Left, lettering::kYellow));
    // The leading is half the text size in whole numbers: 23 gives 11 and 18 gives 9.
    description_ = add<Label>(
        kDescription, "", LabelStyle{.color = lettering::kWhite, .size = textSize, .leading = textSize / 2});
}

void SetupCard::show(std::size_t race, std::string_view title, std::string_view description) {
    seIconRace->setLabel(WebInfo::ArrIconLabel.at(race));
    seTxtRace->setLabel(WebInfo::ArrTxtLabel.at(race));
    title_->setText(title);
    description_->setText(description);
}

}  // namespace brakkon
