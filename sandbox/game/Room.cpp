/*
 * Takes two players from waiting through the count and the match to the results, driven by calls
 * from Rooms, by timer_ and by the match's end. The second admission leads to prepare, countDown
 * and startMatch, and the match calls finishMatch when it is over. A room without a named guest
 * looks for a rival and closes after one match; friends who both stayed can go round again through
 * askRematch. A closed room stays in place until its owner removes it, because close runs inside
 * the room's own calls.
 */
#include "sandbox/game/Room.h"

#include <cstdio>

#include <fmt/core.h>

#include "sandbox/core/Refusal.h"
#include "sandbox/core/Search.h"
#include "sandbox/game/Results.h"

namespace brakkon::sandbox {
namespace {

// The client's bar runs from 15 to 0, and it calls out the numbers from 5 down.
constexpr int kFullCount = 15;
constexpr int kCalledCount = 5;
constexpr int kFinalCount = 3;
constexpr Millis kPatience = 30 * kSecond;

void writeUser(Message& message, const Entrant& entrant) {
    const Account& account = entrant.account;
    message.i32(account.wid)
        .text(account.nickname)
        .text(account.picture)
        .i16(account.avatar)
        .i8(account.league);
    for (const EnteredTank& tank : {entrant.main, entrant.support}) {
        message.i16(tank.id).i16(tank.attackLevel).i16(tank.hpLevel).i16(tank.skin.id).i16(0);
    }
}

}  // namespace

Room::Room(World& world, Post post, int number, int guestWid,
           std::function<void(std::shared_ptr<Match>)> onMatch)
    : world_(world),
      post_(std::move(post)),
      number_(number),
      guestWid_(guestWid),
      onMatch_(std::move(onMatch)),
      dice_(world.match.seed.value_or(world.dice.bits())),
      timer_(world.scheduler) {}

bool Room::holds(int wid) const {
    return findBy(seats_, &Seat::wid, wid) != nullptr;
}

void Room::admit(Entrant entrant) {
    Message entered(Opcode::UserEntered);
    writeUser(entered, entrant);
    // Sent before the newcomer is seated, so that only the player already there hears of the
    // arrival. The newcomer gets the whole room from info() instead.
    broadcast(entered);
    seats_.push_back({std::move(entrant)});
    post_(seats_.back().wid(), info());
    if (seats_.size() == 2) return prepare();
    if (guestWid_ == 0) return search(world_.match.searchSeconds);
    timer_.start(kPatience, [this] { close(); });
}

void Room::leave(int wid) {
    // The seat goes first, so the leaver receives neither UserLeft nor the Left that close sends.
    // The match keeps its own sides and can still settle the leaver's account.
    std::erase_if(seats_, [&](const Seat& seat) { return seat.wid() == wid; });
    if (stage_ == Stage::Playing) return match_->forfeit(wid);
    broadcast(Message(Opcode::UserLeft).i32(wid));
    // Nobody else can take the place of a named guest, and a resident does not wait alone.
    // Otherwise the player who remains goes back to the search.
    if (guestWid_ != 0 || seats_.empty() || seats_.front().entrant.account.isResident) return close();
    search(world_.match.searchSeconds);
}

void Room::askRematch(int wid) {
    // The player must be seated here, as the pointer is not checked. Rooms ensures it by finding
    // the room through holds.
    Seat& seat = *findBy(seats_, &Seat::wid, wid);
    if (!seat.isAtResult) return;
    broadcast(Message(Opcode::Rematch).i32(wid));
    try {
        // Builds the entrant anew from the accounts with the same tanks, and resets isAtResult,
        // which marks the player as ready. A resident is never marked as at the result, so a
        // rematch with one starts without waiting.
        seat = {Entrant::of(world_, wid, seat.entrant.request)};
    } catch (const Refusal&) {
        // This erases the seat, so the reference must not be used afterwards.
        leave(wid);
        throw;
    }
    post_(wid, info());
    if (findBy(seats_, &Seat::isAtResult, true)) return timer_.start(kPatience, [this] { close(); });
    prepare();
}

void Room::broadcast(const Message& message) const {
    for (const Seat& seat : seats_) post_(seat.wid(), message);
}

// The map follows in a message of its own, once both seats are taken.
Message Room::info() const {
    Message message = Message(Opcode::RoomInfo).i16(0).i8(std::ssize(seats_));
    for (const Seat& seat : seats_) {
        writeUser(message, seat.entrant);
        message.i8(seat.isAtResult);
    }
    return message;
}

void Room::search(int secondsLeft) {
    if (secondsLeft <= 0) return admit(Entrant::rivalFor(world_, seats_.front().entrant, dice_));
    // The five added seconds keep the called-out numbers for the count before the match. With 20
    // seconds left the bar shows 15, with 1 left it shows 6, and then a computer rival takes the
    // seat.
    broadcast(Message(Opcode::Countdown).i16(std::min(secondsLeft + kCalledCount, kFullCount)));
    timer_.start(kSecond, [=, this] { search(secondsLeft - 1); });
}

void Room::prepare() {
    // A rematch arrives here from Results, where its players do not count as busy.
    stage_ = Stage::Waiting;
    // The argument of value_or is evaluated even when a map is configured, so a draw is made in
    // both cases before the match takes its seed.
    mapId_ = world_.match.map.value_or(dice_.pick(world_.catalogue.maps).id);
    broadcast(Message(Opcode::MapChosen).i16(mapId_));
    countDown(kFinalCount);
}

void Room::countDown(int count) {
    if (count == 0) return startMatch();
    broadcast(Message(Opcode::Countdown).i16(count));
    timer_.start(kSecond, [=, this] { countDown(count - 1); });
}

void Room::startMatch() {
    try {
        match_ = std::make_shared<Match>(world_, post_, std::array{seats_[0].entrant, seats_[1].entrant},
                                         mapId_, dice_.bits(), [this] { finishMatch(); });
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        broadcast(Message(Opcode::JoinRefused).i16(static_cast<int>(Code::CannotEnter)));
        // Emptied before close, so that the players get the refusal without a Left after it.
        seats_.clear();
        return close();
    }
    stage_ = Stage::Playing;
    // Paid only once the match has been built, so a match that cannot be built costs nothing.
    for (const Seat& seat : seats_) seat.entrant.pay(world_);
    // Announced before the start, so the match can already be found when its first events occur.
    onMatch_(match_);
    match_->start();
}

void Room::finishMatch() {
    const Company friends =
        match_->side(0).hasLeft || match_->side(1).hasLeft ? Company::FriendWhoLeft : Company::Friend;
    const Company company = guestWid_ == 0 ? Company::Stranger : friends;
    // Goes by the match's sides and not by seats_, from which a leaver has already been erased.
    // The leaver's loss is saved, but no result is sent.
    for (const int place : {0, 1}) {
        const Side& side = match_->side(place);
        if (side.isComputer()) continue;
        const Message result = settleResult(world_, *match_, place, company);
        if (side.hasLeft) continue;
        post_(side.wid(), result);
        post_(side.wid(), energyMessage(world_, world_.accounts.player(side.wid())));
        // Only this makes the client forget the friend, whom its next join would name again.
        if (company == Company::FriendWhoLeft)
            post_(side.wid(), Message(Opcode::Left).i16(static_cast<int>(Code::PartnerLeft)));
    }
    stage_ = Stage::Results;
    for (Seat& seat : seats_) {
        // Set before close, which sends Left to those not marked, so that nobody is taken away
        // from the result screen.
        seat.isAtResult = !seat.entrant.account.isResident;
        // The result screen offers no buffs between friends.
        seat.entrant.request.buffs.clear();
    }
    if (company != Company::Friend) close();
}

void Room::close() {
    for (const Seat& seat : seats_) {
        if (!seat.isAtResult) post_(seat.wid(), Message(Opcode::Left).i16(0));
    }
    seats_.clear();
    timer_.stop();
    stage_ = Stage::Closed;
}

}  // namespace brakkon::sandbox
