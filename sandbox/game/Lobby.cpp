/*
 * Answers what a player asks outside a room and carries invitations between friends. The receive
 * method picks a handler by opcode, and the handler reads the accounts, changes them where needed
 * and replies through post_. Between requests the lobby itself keeps just questions_, the
 * invitations still open. An invitation that was put to a friend ends in answerFriendMatch,
 * whether the friend, a timer or a resident answers it, and an acceptance goes on to
 * Rooms::arrange.
 */
#include "sandbox/game/Lobby.h"

#include "sandbox/core/Refusal.h"
#include "sandbox/core/Search.h"
#include "sandbox/game/Results.h"
#include "sandbox/services/Ranking.h"

namespace brakkon::sandbox {
namespace {

// These numbers go to the asker as they stand. 0 and 1 settle a question that was put to the
// friend; askFriendMatch replies with the other three at once, without putting one.
enum FriendAnswer { kDeclined = 0, kAccepted = 1, kPlaying = 2, kAbsent = 3, kAlreadyAsked = 5 };

// A little longer than the count on the friend's screen, which declines by itself.
constexpr Millis kQuestionLife = 17 * kSecond;
constexpr Millis kResidentThought = 1500;
constexpr int kReviewCoins = 3000;
constexpr int kEveryRace = 4;

}  // namespace

// The reward is cleared in the same save that pays it, so it is paid once. With 200 coins and 500
// due, the first call leaves 700 and a reward of 0, and the next call adds nothing. The League
// message goes out either way, the Balance one only after a payment.
void Lobby::welcome(int wid) {
    Account account = world_.accounts.player(wid);
    const int reward = std::exchange(account.leagueReward, 0);
    account.addCoins(reward);
    world_.accounts.save(account);
    post_(wid, Message(Opcode::League)
                   .i8(reward > 0)
                   .i8(account.league)
                   .i32(account.oldPoints)
                   .i16(reward)
                   .i32(account.coins)
                   .i16(account.streak));
    if (reward > 0) post_(wid, Message(Opcode::Balance).i32(account.coins));
}

bool Lobby::receive(int wid, Opcode opcode, Reader& fields) {
    switch (opcode) {
        case Opcode::AskPositions:
            sendPositions(wid);
            return true;
        case Opcode::AskPosition:
            sendPosition(wid, fields.i32());
            return true;
        case Opcode::AskFriendMatch:
            askFriendMatch(wid, fields.i32());
            return true;
        case Opcode::AnswerInvitation: {
            // Read in a statement of its own, because C++ does not fix the order in which two
            // reads among a call's arguments would run.
            const int askerWid = fields.i32();
            answerFriendMatch(wid, askerWid, fields.i8());
            return true;
        }
        case Opcode::AskEnergy:
            post_(wid, energyMessage(world_, world_.accounts.player(wid)));
            return true;
        case Opcode::AnswerReview:
            answerReview(wid, fields.i8() == 1);
            return true;
        case Opcode::ApplyStreak:
            applyStreak(wid, fields.i16());
            return true;
        case Opcode::AskRaceRank:
            sendRaceRank(wid, Message(Opcode::RaceRank));
            return true;
        case Opcode::RegisterRaceScore:
            // The week's best score counts by itself; a client's word for it does not.
            sendRaceRank(wid, Message(Opcode::RaceScoreRegistered).i16(0));
            return true;
        case Opcode::AskLeagueRank:
            sendLeagueRank(wid);
            return true;
        default:
            return false;
    }
}

void Lobby::sendPositions(int wid) {
    const std::vector<Friendship> friends = world_.accounts.player(wid).friends;
    Message message = Message(Opcode::Positions).i16(std::ssize(friends));
    for (const Friendship& tie : friends) {
        const Account other = world_.accounts.player(tie.friendWid);
        message.i32(other.wid).i16(world_.channelOf(other.wid)).i32(other.points).i32(other.oldPoints);
    }
    post_(wid, message);
}

void Lobby::sendPosition(int wid, int friendWid) {
    const Account account = world_.accounts.player(wid);
    // For a wid that is not among the player's friends the channel is 0, as for a friend who is
    // offline, and the busy flag is then 0 too.
    const int channel =
        findBy(account.friends, &Friendship::friendWid, friendWid) ? world_.channelOf(friendWid) : 0;
    post_(wid,
          Message(Opcode::Position).i32(friendWid).i16(channel).i8(channel != 0 && rooms_.isBusy(friendWid)));
}

void Lobby::askFriendMatch(int wid, int friendWid) {
    const Account asker = world_.accounts.player(wid);
    const auto reply = [&](FriendAnswer answer) {
        post_(wid, Message(Opcode::FriendMatchAnswer).i32(friendWid).i8(answer));
    };
    if (!findBy(asker.friends, &Friendship::friendWid, friendWid) || world_.channelOf(friendWid) == 0)
        return reply(kAbsent);
    if (rooms_.isBusy(friendWid)) return reply(kPlaying);
    // The map holds one question per friend. A second would overwrite the first one's ticket, and
    // that timer could no longer be cancelled.
    if (questions_.contains(friendWid)) return reply(kAlreadyAsked);

    const bool isResident = world_.accounts.player(friendWid).isResident;
    // Silence counts as an answer: a resident accepts after 1.5 seconds, and a person who has not
    // replied after 17 seconds declines. Both take the same path as a client's answer, which also
    // removes the question.
    const Task answer = [=, this] { answerFriendMatch(friendWid, wid, isResident ? kAccepted : kDeclined); };
    questions_[friendWid] = {wid,
                             world_.scheduler.after(isResident ? kResidentThought : kQuestionLife, answer)};
    post_(friendWid, Message(Opcode::Invitation).i32(wid).text(asker.nickname));
}

void Lobby::answerFriendMatch(int friendWid, int askerWid, int answer) {
    const auto question = questions_.find(friendWid);
    // An answer that comes late, comes twice or names another asker matches no open question and
    // is dropped, so no match is arranged without an invitation.
    if (question == questions_.end() || question->second.askerWid != askerWid) return;
    // A timer left running could decline a later question from the same asker to the same friend.
    // The ticket is stored in the entry, hence the cancelling before the erasing.
    world_.scheduler.cancel(question->second.expiry);
    questions_.erase(question);
    post_(askerWid, Message(Opcode::FriendMatchAnswer).i32(friendWid).i8(answer));
    if (answer == kAccepted) rooms_.arrange(askerWid, friendWid);
}

void Lobby::sendLeagueRank(int wid) {
    const std::vector<Account> table = ranking(world_, &Account::points);
    Message message =
        Message(Opcode::LeagueRank).i8(world_.accounts.player(wid).league).i16(std::ssize(table));
    int rank = 0;
    for (const Account& row : table) {
        const OwnedTank& tank = row.mainTank();
        message.i32(row.wid).text(row.messengerId).text(row.nickname).text(row.picture).i16(row.avatar);
        message.i16(tank.id).i16(tank.attackLevel).i16(tank.hpLevel).i32(row.points).i16(++rank);
    }
    post_(wid, message);
}

void Lobby::sendRaceRank(int wid, Message head) {
    const Account account = world_.accounts.player(wid);
    post_(wid,
          head.i8(kEveryRace).i32(account.points).i32(rankPercentage(world_, account, &Account::points)));
}

void Lobby::answerReview(int wid, bool hasGone) {
    world_.accounts.change(wid, [&](Account& account) {
        // The order of the two tests matters: a refusal returns before the exchange and leaves
        // hasReviewed as it was, so a later visit can still earn the coins. Once the flag is set,
        // further answers pay nothing.
        if (!hasGone || std::exchange(account.hasReviewed, true)) return;
        account.addCoins(kReviewCoins);
        post_(wid, Message(Opcode::Balance).i32(account.coins));
    });
}

void Lobby::applyStreak(int wid, int goodsIndex) {
    Account account = world_.accounts.player(wid);
    const Goods& goods = required(findBy(world_.goods, &Goods::index, goodsIndex), Code::NotFound);
    // The offer is used up here, but on a local copy. When the index differs from the goods on
    // offer, the refusal comes before the save and the stored account keeps its offer.
    require(std::exchange(account.streakGoods, 0) == goodsIndex, Code::NotFound);
    // A defence gives back the streak that was lost, other goods give a fixed amount, and neither
    // lowers the present streak. With a lost streak of 7 and a present one of 0, a defence gives
    // 7; goods of amount 5 leave a streak of 8 at 8.
    const int bought = goods.type == GoodsType::StreakDefence ? account.lostStreak : goods.amount;
    account.streak = std::max(account.streak, bought);
    account.lostStreak = 0;
    world_.accounts.save(account);
    post_(wid, Message(Opcode::StreakApplied)
                   .i16(0)
                   .i16(goodsIndex)
                   .i8(static_cast<int>(goods.type))
                   .i16(account.streak));
}

}  // namespace brakkon::sandbox
