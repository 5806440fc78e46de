/*
 * Builds the result screen's three popups. Each picture is a display group with its sprites and
 * labels at fixed points, and a dialog takes it together with a layout that places the picture and
 * the buttons. The defence popup puts two more elements on the finished dialog, since they belong
 * to its button and not to the picture.
 */
#include "screens/match/result/ResultDialogs.h"

#include "base/Numbers.h"
#include "panels/Lettering.h"

namespace brakkon {
namespace {

using lettering::kYellow;
using lettering::line;

constexpr Dialog::Layout kNewScoreLayout{
    .picture = {186, 80}, .button = {160, 250}, .closeButton = {378, 10}};
constexpr Point kTrophy{214, 92};
constexpr Point kScore{214, 205};
constexpr Point kUnitFromScore{5, 7};

constexpr Dialog::Layout kDefenceLayout{.picture = {186, 80}, .button = {129, 246}, .closeButton = {378, 10}};
constexpr Point kDefenceTitle{214, 44};
constexpr Point kDefenceIcon{214, 118};
constexpr Point kFirstLine{214, 188};
constexpr Point kSecondLine{214, 218};
// From the buy button.
constexpr Point kCoinIcon{30, 14};
constexpr Point kPrice{100, 27};

constexpr Dialog::Layout kRankLayout{.picture = {160, 70}, .button = {165, 266}, .closeButton = {430, 10}};
constexpr Point kLogo{90, 20};
constexpr Point kRanking{60, 152};
constexpr Point kPercentage{356, 200};

}  // namespace

NewScoreLayer::NewScoreLayer(int score) {
    add<SpriteElement>({}, "e_popup_bg");
    add<SpriteElement>(kTrophy, "best_score");
    const auto figure = add<Label>(kScore, groupDigits(score), line(48, Align::Center, kYellow));
    // The score is centred on its point, so half its width leads to its right end, however many
    // digits it has, and the unit follows there. A score 100 wide ends at x 264, and the unit
    // starts at 269 and 7 lower.
    add<Label>(kScore + Point{figure->width() / 2, 0} + kUnitFromScore, "점", line(26, Align::Left));
}

WinDefanceLayer::WinDefanceLayer(int continueType) {
    add<SpriteElement>({}, "e_popup_bg");
    add<SpriteElement>({}, "icon_sale");
    add<SpriteElement>(kDefenceIcon, "icon_winning_S");
    add<Label>(kDefenceTitle, "연승이어가기", line(34));
    add<Label>(kFirstLine, "안타깝게도 연승이 깨졌네요.", line(22));
    add<Label>(kSecondLine, std::to_string(continueType) + "연승을 방어 하시겠습니까?", line(22));
}

Ref<Dialog> makeNewScoreDialog(int score) {
    return make<Dialog>(make<NewScoreLayer>(score), kNewScoreLayout);
}

Ref<Dialog> makeDefenceDialog(const StreakGoods& defence) {
    const auto dialog = make<Dialog>(make<WinDefanceLayer>(defence.level), kDefenceLayout, "btn_s02");
    // The layout counts the button from the picture's corner, but elements added to the dialog
    // count from the dialog's. The sum is {315, 326}, which puts the coin at {345, 340} and the
    // price at {415, 353}.
    const Point button = kDefenceLayout.picture + kDefenceLayout.button;
    dialog->add<SpriteElement>(button + kCoinIcon, "icon_coin_s");
    dialog->add<Label>(button + kPrice, std::to_string(defence.price), line(26));
    return dialog;
}

Ref<Dialog> makeRaceRankDialog(int rankPercentage) {
    const auto picture = make<DisplayGroup>();
    picture->add<SpriteElement>({}, "league_popup_bg");
    picture->add<SpriteElement>(kRanking, "league_ranking");
    picture->add<SpriteElement>(kLogo, "league_logo");
    picture->add<Label>(kPercentage, std::to_string(rankPercentage), line(60, Align::Right, kYellow));
    return make<Dialog>(picture, kRankLayout, "lastweek_btn_ok");
}

}  // namespace brakkon
