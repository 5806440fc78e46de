// Friends, rankings, gifts and invitations.

#include <map>

#include "base/Numbers.h"
#include "sandbox/services/Call.h"
#include "sandbox/services/Enrolment.h"
#include "sandbox/services/Ranking.h"

namespace brakkon::sandbox {
namespace {

// Shorter than a day: after a gift at 08:00 the next to the same friend can go out from 04:00 on
// the following day.
constexpr Millis kGiftInterval = 20 * kHour;
constexpr int kIdleGiftCoins = 100;
// By the number of gifts to idle friends.
const std::map<int, int> kStampCoins = {{5, 1000}, {10, 2000}, {30, 5000}, {50, 10000}};
constexpr int kInvitationSkin = 1013;

// The result points into the account's list, so it must not be used after a friend is added or
// removed.
Friendship& friendship(Account& account, int wid) {
    return required(findBy(account.friends, &Friendship::friendWid, wid), Code::NoMember);
}

// The caller's own row comes first. Last week's ranking shows last week's points in the same field.
JsonValue friendRows(Call& call, int Account::*points) {
    World& world = call.world;
    // A copy, so that the caller's own row can be put in front without making him his own friend
    // in the account that gets saved.
    std::vector<Friendship> circle = call.caller().friends;
    circle.insert(circle.begin(), {call.caller().wid});
    return rowsOf(circle, [&](const Friendship& tie) {
        // Read from the store for each row, the caller's own included, so changes that this call
        // has not yet committed do not show.
        Account other = world.accounts.player(tie.friendWid);
        // Hides the messenger id of a friend who is leaving. Only this local copy is changed; the
        // caller still sees his own.
        if (other.isLeaving && other.wid != call.caller().wid) other.messengerId = "0";
        return describePlayer(other) + Fields{{"FriendRankPoint", other.*points},
                                              {"FriendRankPointOld", other.oldPoints},
                                              {"ChannelId", world.channelOf(other.wid)},
                                              {"GamePlay", int{world.channelOf(other.wid) != 0}},
                                              {"NextUseFriendTank", world.scheduler.secondsUntil(tie.tankAt)},
                                              {"NextSendPresent", world.scheduler.secondsUntil(tie.giftAt)},
                                              {"GiftDeny", int{other.deniesGifts}}};
    });
}

Fields friendList(Call& call) {
    return {{"friends", friendRows(call, &Account::points)}};
}

Fields lastWeek(Call& call) {
    return {{"friends", friendRows(call, &Account::oldPoints)},
            {"league", rowsOf(ranking(call.world, &Account::oldPoints), [](const Account& account) {
                 return describePlayer(account) + Fields{{"RankPointOld", account.oldPoints}};
             })}};
}

Fields leagueRanks(Call& call) {
    int rank = 0;
    return {{"ranks", rowsOf(ranking(call.world, &Account::points), [&](const Account& account) {
                 // Counts along with the rows, in the order that ranking gives. Players with equal
                 // points therefore get different ranks.
                 ++rank;
                 return describePlayer(account) + Fields{{"Rank", rank},
                                                         {"MidnightRank", rank},
                                                         {"TankLevel", account.mainTank().level()},
                                                         {"LeaguePoint", account.points}};
             })}};
}

Fields raceResult(Call& call) {
    // Measured by last week's points, like the league in lastWeek.
    return {{"Percentage", rankPercentage(call.world, call.caller(), &Account::oldPoints)}};
}

Fields friendMembers(Call& call) {
    // There is a row for each id asked about, in the order asked. Someone unknown, or without a
    // finished profile, gets "0" as Wid, which is text here and a number in the other answers.
    return {{"friends", rowsOf(call.list("kids"), [&](const std::string& messengerId) {
                 const std::optional<Account> member = call.world.accounts.findByMessengerId(messengerId);
                 return Fields{{"KakaoId", messengerId},
                               {"Wid", std::to_string(member && member->hasProfile() ? member->wid : 0)}};
             })}};
}

Fields addFriends(Call& call) {
    bool isAnyNew = false;
    // The |= evaluates befriend for every number, even after one success. One new friend among
    // them is enough; if all are known, or the list is empty, the call is refused.
    for (const std::string& wid : call.list("fwid"))
        isAnyNew |= befriend(call.world, call.caller(), parseInt32(wid));
    require(isAnyNew, Code::AlreadyFriends);
    return {};
}

Fields friendLocation(Call& call) {
    // The player named by "wid" is the one reported on, as FriendWid. Channel 0 means that he is
    // not playing.
    const int channel = call.world.channelOf(call.caller().wid);
    return {{"FriendWid", call.caller().wid}, {"ChannelId", channel}, {"PlayGame", int{channel != 0}}};
}

Fields sendGift(Call& call) {
    const Millis now = call.world.now();
    // Must be the first use of the caller, as the sender comes in "s" and not in "wid".
    Account& sender = call.caller("s");
    Friendship& tie = friendship(sender, call.number("r"));
    require(tie.giftAt <= now, Code::GiftTooSoon);
    // The receiver's side is stored through change, while the sender's side waits in the call's
    // copy for commit. A refusal thrown inside leaves the sender's waiting time as it was.
    call.world.accounts.change(tie.friendWid, [&](Account& receiver) {
        require(!receiver.deniesGifts, Code::GiftDenied);
        receiver.gifts.push_back({++receiver.lastSeq, sender.wid, now});
        // Decided anew with each gift: one to a friend who is active again cancels a reward that
        // was not yet collected.
        tie.isRewardDue = receiver.isIdle();
    });
    tie.giftAt = now + kGiftInterval;
    return {};
}

Fields giftList(Call& call) {
    return {{"gifts", rowsOf(call.caller().gifts, [&](const Gift& gift) {
                 // The sender is looked up at each listing, so the nickname and picture are those
                 // of today and not of the day of the gift.
                 const Account sender = call.world.accounts.player(gift.senderWid);
                 return Fields{{"Seq", gift.seq},
                               {"SenderWid", sender.wid},
                               {"SenderNick", sender.nickname},
                               {"SenderImgUrl", sender.picture},
                               {"ItemType", static_cast<int>(GoodsType::Energy)},
                               {"ItemCount", 1},
                               {"ReqDate", dateText(gift.sentAt)}};
             })}};
}

Fields acceptGift(Call& call) {
    const int seq = call.number("s");
    // A number of 0 accepts all gifts at once. With three gifts waiting it empties the list and
    // adds 3 energy, one for each, as giftList shows them.
    const auto count =
        std::erase_if(call.caller().gifts, [&](const Gift& gift) { return seq == 0 || gift.seq == seq; });
    require(count > 0, Code::NotFound);
    call.caller().energy += static_cast<int>(count);
    return {};
}

Fields setGiftDenial(Call& call) {
    // Takes effect in sendGift; gifts that have already arrived stay and can be accepted.
    call.caller().deniesGifts = call.number("d") != 0;
    return {};
}

Fields describeIdleGifts(const Account& account) {
    return {{"SendCount", account.idleGifts}, {"GameMoney", account.coins}};
}

Fields rewardIdleGift(Call& call) {
    Account& sender = call.caller("s");
    // Collecting clears the mark that sendGift set, so each such gift pays once, and a second try
    // is refused.
    require(std::exchange(friendship(sender, call.number("r")).isRewardDue, false), Code::Failed);
    // Counted up before the lookup, so the fifth collected reward itself brings the stamp: 100 +
    // 1000 = 1100 coins. Counts not in the table, such as 6 or anything above 50, bring 100.
    const auto stamp = kStampCoins.find(++sender.idleGifts);
    sender.addCoins(kIdleGiftCoins + (stamp == kStampCoins.end() ? 0 : stamp->second));
    return describeIdleGifts(sender);
}

Fields idleGiftInfo(Call& call) {
    return describeIdleGifts(call.caller());
}

Fields inviteList(Call& call) {
    const std::vector<Invitation>& invitations = call.caller().invitations;
    return {{"InviteCount", std::ssize(invitations)},
            {"inviteusers", rowsOf(invitations, [](const Invitation& row) {
                 return Fields{{"kakaoId", row.messengerId}};
             })}};
}

// The client announces these rewards in texts of its own.
void rewardInvitations(World& world, Account& account) {
    // The new invitation must already be in the list. The counts are compared for equality, so
    // each reward is given once, on exactly the tenth, twentieth and thirtieth.
    const auto count = account.invitations.size();
    if (count == 10) account.addCoins(3000);
    if (count == 20) account.gems += 10;
    if (count != 30) return;
    // giveSkin refuses a skin that is already owned, and that would undo the thirtieth invitation
    // too. An owner gets gems instead.
    if (findBy(account.skins, &OwnedSkin::id, kInvitationSkin)) {
        account.gems += 30;
    } else {
        giveSkin(world, account, kInvitationSkin);
    }
}

Fields invite(Call& call) {
    Account& account = call.caller();
    // Only someone from the people that the sandbox knows can be invited, and each of them once.
    // No account is needed for it.
    const Person& guest = required(findBy(people(), &Person::id, call.text("kid")), Code::NoMember);
    require(!findBy(account.invitations, &Invitation::messengerId, guest.id), Code::AlreadyFriends);
    account.invitations.push_back({guest.id});
    ++account.energy;
    rewardInvitations(call.world, account);
    return {{"InviteCount", std::ssize(account.invitations)}};
}

constexpr Operation kOperations[] = {
    {"friendlist", friendList},
    {"friendrank", lastWeek},
    {"leaguerankinfo", leagueRanks},
    {"raceeventresult", raceResult},
    {"getfriendsmember", friendMembers},
    {"addfriend", addFriends},
    {"friendlocation", friendLocation},
    {"sendgift", sendGift},
    {"giftlist", giftList},
    {"acceptgift", acceptGift},
    {"setgiftDeny", setGiftDenial},
    {"maintenanceeventjoin", rewardIdleGift},
    {"maintenanceeventinfo", idleGiftInfo},
    {"invitelist", inviteList},
    {"invite", invite},
};

}  // namespace

// The table is static, so the span stays valid for as long as the program runs.
std::span<const Operation> friendOperations() {
    return kOperations;
}

}  // namespace brakkon::sandbox
