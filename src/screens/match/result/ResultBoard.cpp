/*
 * Lays out the figures of a match at fixed places, once, while the board is constructed; the
 * result is read there and not kept. The top bar is separate and can change later: the result
 * layer refreshes its balances after a purchase and passes it each new energy count.
 */
#include "screens/match/result/ResultBoard.h"

#include <algorithm>

#include "base/Numbers.h"
#include "data/MyInfo.h"
#include "data/ResultInfo.h"
#include "panels/Lettering.h"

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

}  // namespace

WinnerPoint::WinnerPoint(int wins) : value(wins), mark_(add<SpriteElement>({}, "winner_point")) {}

void WinnerPoint::render(VexelView& view) {
    // Wins beyond the number needed for the reward add no mark. The marks stand 27 apart, so the
    // third is at 54.
    for (int i = 0; i < std::min(value, kWinsForReward); ++i) {
        mark_->setX(i * kWinMarkStep);
        mark_->render(view);
    }
}

ResultBoard::ResultBoard(const ResultInfo& ri) {
    add<SpriteElement>({}, "result_bg");
    // Changes to GET at the same count at which the row of marks is full.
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
        // Empty entries are skipped, and whoever does not have the player's own wid counts as the
        // opponent. A player without a record leaves the pointer null, and setUser is called with
        // that null.
        if (user) (user->wid == MyInfo::getInstance().wid ? me : opponent) = user.get();
    }
    add<ResultUserSlot>(kOpponentSlot, Align::Right)->setUser(opponent);
    add<ResultUserSlot>(kOwnSlot, Align::Left)->setUser(me);
}

void ResultBoard::addFigures(const ResultInfo& ri) {
    // The sum is shown undoubled even during the event, which only adds a suffix: 30 and 12 coins
    // read 42X2.
    const std::string total = std::to_string(ri.playGetCoin + ri.playBonusCoin);
    add<Label>(kTotalCoins, ri.isDoubleCoinEvent ? total + "X2" : total, line(34, Align::Right, kYellow));
    add<Label>(kPlayCoins, std::to_string(ri.playGetCoin), line(20));
    add<Label>(kBonusCoins, std::to_string(ri.playBonusCoin), line(20));
    add<Label>(kScore, std::to_string(ri.gameScore), line(32, Align::Center, kYellow));
    // The streak is shown only after a win; otherwise the place reads 0.
    add<Label>(kStreak, std::to_string(ri.isWin() ? ri.winContinuityCount : 0),
               line(30, Align::Center, kYellow));

    Point place = kInfoRow;
    // Four figures in a row, 128 apart, from x = 73 to x = 457. The second counts from one, so a
    // brakkPoint of 0 reads 1.
    for (const std::string& figure :
         {total, std::to_string(ri.brakkPoint + 1), groupDigits(ri.winContinuityPoint),
          std::to_string(ri.levelBonus) + "%"}) {
        add<Label>(place, figure, line(24));
        place = place + kInfoStep;
    }
}

ResultTopBar::ResultTopBar() : bar_(add<TopBar>({})) {
    // Charge and menu buttons are laid over the bar as plain sprites in their OFF look, with no
    // touch handler.
    for (const Point place : TopBar::kChargeButtons) add<SpriteElement>(place, "btn_charge", "OFF");
    add<SpriteElement>(TopBar::kMenuButton, "btn_menu", "OFF");
}

void ResultTopBar::update() {
    bar_->showBalances();
}

void ResultTopBar::setEnergy(int energy) {
    // The number of icons can grow here but not shrink: with five on show, an energy of 3 leaves
    // five.
    bar_->showEnergyIcons(std::max(bar_->energyIcons(), energy));
}

}  // namespace brakkon
