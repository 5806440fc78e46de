/*
 * Settles a decided match for one seat at a time: it works out the earnings, saves the account and
 * then builds the message that reports both. The earnings start from the coins collected in play,
 * and recordWin adds to them for the winner alone. The message is built last because it reports
 * the new balance and streak next to the former best score.
 */
#include "sandbox/game/Results.h"

namespace brakkon::sandbox {
namespace {

// As the game promises after an upgrade.
constexpr int kScorePercentPerLevel = 2;
constexpr int kWinCoins = 100;
constexpr int kCoinsPerStar = 50;
constexpr int kWinsPerReward = 10;
constexpr int kRewardCoins = 1000;
constexpr int kPointsPerStreakWin = 50;
constexpr int kLongestCountedStreak = 100;
constexpr int kWinsBeforeReview = 3;

struct Earnings {
    int coins() const { return playCoins + bonusCoins; }
    // With 300 coins from play, a bonus of 200 for 2 stars, 150 streak points and a level bonus of
    // 10, this is (500 * 3 + 150) * 110 / 100 = 1815. A loser has no stars, so the coins count
    // once.
    int score() const { return (coins() * (stars + 1) + streakPoints) * (100 + levelBonus) / 100; }

    int playCoins = 0;
    int levelBonus = 0;
    int stars = 0;
    int bonusCoins = 0;
    int streakPoints = 0;
    int rewardCoins = 0;
};

void recordWin(Account& account, const Side& side, Earnings& earned) {
    ++account.wins;
    ++account.streak;
    account.lostStreak = 0;
    earned.stars = side.stars();
    earned.bonusCoins = kWinCoins + earned.stars * kCoinsPerStar;
    // The streak already includes this win, so a first win earns 50 points; from 100 wins on it
    // stays at 5000.
    earned.streakPoints = std::min(account.streak, kLongestCountedStreak) * kPointsPerStreakWin;
    if (account.wins % kWinsPerReward == 0) earned.rewardCoins = kRewardCoins;
}

}  // namespace

Message settleResult(World& world, const Match& match, int seat, Company company) {
    const Side& side = match.side(seat);
    // The match must be decided before this is called, since value() throws on an empty result.
    const int winner = match.winner().value();
    const bool hasWon = seat == winner;
    const bool isDoubled = side.entrant.has(Buff::DoubleCoins);

    Account account = world.accounts.player(side.wid());
    const int formerBest = account.points;
    Earnings earned{.playCoins = side.hasLeft ? 0 : side.coins,
                    .levelBonus = kScorePercentPerLevel * side.entrant.main.level()};
    if (hasWon) {
        recordWin(account, side, earned);
    } else {
        account.lostStreak = std::exchange(account.streak, 0);
    }
    // The buff doubles the coins from play and the win bonus, but neither the reward for every
    // tenth win nor the score.
    account.addCoins(earned.coins() * (isDoubled ? 2 : 1) + earned.rewardCoins);
    account.points = std::max(account.points, earned.score());
    account.league = std::max(account.league, 1);
    world.accounts.save(account);

    Message result(Opcode::Result);
    for (const int each : {winner, 1 - winner})
        result.i32(match.side(each).wid()).i8(match.side(each).entrant.account.league);
    result.i8(isDoubled).i16(earned.playCoins).i16(earned.bonusCoins).i32(account.coins).i16(earned.stars);
    // The loser is told the streak that ended, so that the client can offer its defence.
    result.i16(hasWon ? account.streak : account.lostStreak).i16(earned.streakPoints).i16(earned.levelBonus);
    result.i32(formerBest).i32(earned.score());
    // On the tenth win the remainder is 0, so 10 is sent instead to show the row as complete. A
    // loss after ten wins sends 0.
    result.i16(earned.rewardCoins > 0 ? kWinsPerReward : account.wins % kWinsPerReward)
        .i16(earned.rewardCoins);
    result.i8(static_cast<int>(company))
        .i8(hasWon && account.wins == kWinsBeforeReview && !account.hasReviewed);
    // No race event asks for a registered score.
    return result.i8(0).i32(0);
}

Message energyMessage(const World& world, const Account& account) {
    return Message(Opcode::Energy)
        .i16(account.energy)
        .i16(kMaxEnergy)
        .i32(world.scheduler.secondsUntil(account.energyAt));
}

}  // namespace brakkon::sandbox
