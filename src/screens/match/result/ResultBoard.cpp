#include "screens/match/result/ResultBoard.h"

#include <algorithm>
#include <array>

#include "base/Numbers.h"
#include "data/MyInfo.h"
#include "data/ResultInfo.h"
#include "panels/Lettering.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

using lettering::kYellow;
using lettering::line;

constexpr Point kOwnSlot{24, 74};
constexpr Point kOpponentSlot{604, 74};
constexpr Point kStreak{733, 117};
constexpr Point kTotalCoins{622, 226};
constexpr Point kPlayCoins{716, 196};
constexpr Point kBonusCoins{716, 248};
constexpr Point kInfoRow{73, 335};
constexpr Point kInfoStep{128, 0};
constexpr Point kScore{673, 335};
constexpr Point kWinMarks{23, 422.5};
constexpr double kWinMarkStep = 27;
constexpr Point kReward{326, 422};

constexpr Point kEnergyIcon{18, 3};
constexpr Point kEnergyStep{44, 0};
constexpr int kMostEnergyIcons = 5;
constexpr Point kCoinIcon{342, 7};
constexpr Point kCoins{505, 26};
constexpr Point kGemIcon{558, 7};
constexpr Point kGems{665, 26};
constexpr std::array<Point, 3> kChargeButtons{{{290, 8}, {510, 8}, {670, 8}}};
constexpr Point kMenuButton{718, 5};

}  // namespace

WinnerPoint::WinnerPoint(int wins) : value(wins), mark_(add<SpriteElement>({}, "winner_point")) {}

void WinnerPoint::render(VexelView& view) {
    for (int i = 0; i < std::min(value, kWinsForReward); ++i) {
        mark_->setX(i * kWinMarkStep);
        mark_->render(view);
    }
}

ResultBoard::ResultBoard(const ResultInfo& ri) {
    add<SpriteElement>({}, "result_bg");
    add<SpriteElement>(kReward, "win_reward",
                       ri.accumulateWinCount >= WinnerPoint::kWinsForReward ? "GET" : "DEFAULT");
    add<WinnerPoint>(kWinMarks, ri.accumulateWinCount);
    addPlayers(ri);
    addFigures(ri);
}

void ResultBoard::addPlayers(const ResultInfo& ri) {
    const UserInfo* me = nullptr;
    const UserInfo* opponent = nullptr;
    for (const auto& user : ri.users) {
        if (user) (user->wid == MyInfo::getInstance().wid ? me : opponent) = user.get();
    }
    add<ResultUserSlot>(kOpponentSlot, Align::Right)->setUser(opponent);
    add<ResultUserSlot>(kOwnSlot, Align::Left)->setUser(me);
}

void ResultBoard::addFigures(const ResultInfo& ri) {
    const std::string total = std::to_string(ri.playGetCoin + ri.playBonusCoin);
    add<Label>(kTotalCoins, ri.isDoubleCoinEvent ? total + "X2" : total, line(34, Align::Right, kYellow));
    add<Label>(kPlayCoins, std::to_string(ri.playGetCoin), line(20));
    add<Label>(kBonusCoins, std::to_string(ri.playBonusCoin), line(20));
    add<Label>(kScore, std::to_string(ri.gameScore), line(32, Align::Center, kYellow));
    add<Label>(kStreak, std::to_string(ri.isWin() ? ri.winContinuityCount : 0),
               line(30, Align::Center, kYellow));

    Point place = kInfoRow;
    for (const std::string& figure :
         {total, std::to_string(ri.brakkPoint + 1), groupDigits(ri.winContinuityPoint),
          std::to_string(ri.levelBonus) + "%"}) {
        add<Label>(place, figure, line(24));
        place = place + kInfoStep;
    }
}

ResultTopBar::ResultTopBar() {
    add<SpriteElement>(kCoinIcon, "icon_coin");
    add<SpriteElement>(kGemIcon, "icon_cash");
    coins_ = add<Label>(kCoins, "", line(20, Align::Right));
    gems_ = add<Label>(kGems, "", line(20, Align::Right));
    for (const Point place : kChargeButtons) add<SpriteElement>(place, "btn_charge", "OFF");
    add<SpriteElement>(kMenuButton, "btn_menu", "OFF");
    update();
}

void ResultTopBar::update() {
    coins_->setText(groupDigits(webInfo().profile().GameMoney));
    gems_->setText(groupDigits(webInfo().profile().Cash));
}

void ResultTopBar::setEnergy(int energy) {
    for (; energyIcons_ < std::min(energy, kMostEnergyIcons); ++energyIcons_)
        add<SpriteElement>(kEnergyIcon + kEnergyStep * energyIcons_, "icon_energy");
}

}  // namespace brakkon
