// The course of a match. What the players ask for is checked in MatchRequests.cpp.

#include "sandbox/match/Match.h"

#include "sandbox/core/Refusal.h"
#include "sandbox/match/Items.h"
#include "sandbox/match/Objects.h"

namespace brakkon::sandbox {
namespace {

constexpr Millis kLongestLoading = 60 * kSecond;
constexpr Millis kOpening = 2 * kSecond;
// The end of the client's banner replaces the gun barrel, so no item or shot may reach it sooner.
constexpr Millis kBanner = kSecond;
constexpr int kTurnSeconds = 15;
// Time for a last move to arrive.
constexpr Millis kAfterTimeOut = kSecond;
constexpr Millis kLostTurn = 1500;
// Time for the tanks to settle after a mine or a nuke.
constexpr Millis kAfterCharge = 500;
constexpr Millis kFall = 2500;
constexpr Millis kAfterComputerShot = 500;
// For a client that never reports the end of its shot.
constexpr Millis kShotGrace = 8 * kSecond;

constexpr int kStrongestWind = 5;
constexpr int kWindChange = 3;
constexpr Millis kTimeToFever = 150 * kSecond;
constexpr double kFeverDamage = 1.5;
// An item rests for one of its tank's turns.
constexpr int kItemTurns = 2;

// The league of the player whom a computer meets.
int playersLeague(const std::array<Entrant, 2>& entrants) {
    return entrants[0].account.isResident ? entrants[1].account.league : entrants[0].account.league;
}

}  // namespace

Match::Match(World& world, Post post, const std::array<Entrant, 2>& entrants, int mapId, std::uint32_t seed,
             Task onEnd)
    : world_(world),
      post_(std::move(post)),
      onEnd_(std::move(onEnd)),
      options_(world.match),
      dice_(seed),
      sides_{Side{entrants[0]}, Side{entrants[1]}},
      field_(world, mapId, entrants, dice_),
      computer_(*this, world.scheduler, options_.computer, playersLeague(entrants), dice_.bits()),
      timer_(world.scheduler),
      fallTimer_(world.scheduler) {}

void Match::start() {
    for (const int seat : {0, 1}) {
        sides_[seat].hasLoaded = sides_[seat].isComputer();
        tell(sides_[seat], gameStartMessage(field_, seat));
    }
    timer_.start(kLongestLoading, [this] {
        for (Side& late : sides_) {
            if (late.hasLoaded) continue;
            tell(late, Message(Opcode::Left).i16(0));
            forfeit(late.wid());
        }
    });
}

void Match::forfeit(int wid) {
    const int seat = sides_[0].wid() == wid ? 0 : 1;
    sides_[seat].hasLeft = true;
    // A client that is still loading would lose the result.
    if (phase_ == Phase::Loading) return receiveLoaded(sides_[seat]);
    finish(1 - seat);
}

void Match::receiveLoaded(Side& side) {
    side.hasLoaded = true;
    if (phase_ != Phase::Loading || !sides_[0].hasLoaded || !sides_[1].hasLoaded) return;
    if (sides_[0].hasLeft || sides_[1].hasLeft) return finish(sides_[0].hasLeft ? 1 : 0);
    phase_ = Phase::Opening;
    feverAt_ = world_.now() + kTimeToFever;
    broadcast(Message(Opcode::AllLoaded));
    timer_.start(kOpening, [this] { beginTurn(options_.firstSeat.value_or(dice_.between(0, 1))); });
}

// The players take turns, and so do each player's tanks while both live.
void Match::beginTurn(int seat) {
    const Tank& main = field_.tanks.at(seat);
    const Tank& support = field_.tanks.at(seat + 2);
    const bool isSupportsTurn =
        !main.isAlive() || (support.isAlive() && support.turnsTaken < main.turnsTaken);
    turn_ = isSupportsTurn ? support.index : main.index;
    ++field_.tanks[turn_].turnsTaken;
    ++turnCount_;
    turnBegunAt_ = world_.now();
    turnStartX_ = turnTank().position.x;
    item_ = nullptr;
    hasTeleported_ = false;
    field_.countDown();
    held_.clear();
    const int gust = dice_.between(std::max(field_.wind - kWindChange, -kStrongestWind),
                                   std::min(field_.wind + kWindChange, kStrongestWind));
    field_.wind = options_.wind.value_or(gust);

    phase_ = Phase::Banner;
    ageStatuses();
    broadcast(turnStartMessage(field_, turn_, secondsToFever()));
    timer_.start(kBanner, [this] { openAiming(); });
}

// Before the turn's start, at which the client removes its buffs and takes the new hit points.
void Match::ageStatuses() {
    for (Tank& tank : field_.tanks) {
        for (const Message& notice : expireStatuses(tank, tank.index == turn_)) broadcast(notice);
    }
    if (const Status* poison = turnTank().status(Status::Poison))
        broadcast(sap(field_.tanks[turn_], poison->strength, 0));
}

void Match::openAiming() {
    if (turnTank().status(Status::Stop)) return endTurnAfter(kLostTurn);
    phase_ = Phase::Aiming;
    timer_.start(kSecond, [this] { tick(kTurnSeconds - 1); });
    if (side(turnTank().seat()).isComputer()) computer_.playTurn();
    for (const Task& action : std::exchange(held_, {})) {
        try {
            if (phase_ == Phase::Aiming) action();
        } catch (const Refusal&) {
            // A client does nothing with a refusal. Its shot still counts, without the item.
        }
    }
}

void Match::tick(int secondsLeft) {
    broadcast(Message(Opcode::TurnTimer).i8(turn_).i16(secondsLeft));
    Side& player = sides_[turnTank().seat()];
    if (player.starPoints > 0) tell(player, Message(Opcode::StarPoints).i16(--player.starPoints));
    if (secondsLeft == 0) return endTurnAfter(kAfterTimeOut);
    timer_.start(kSecond, [=, this] { tick(secondsLeft - 1); });
}

void Match::endTurnAfter(Millis pause) {
    if (phase_ == Phase::Over) return;
    phase_ = Phase::Resolving;
    computer_.stop();
    timer_.start(pause, [this] { closeTurn(); });
}

// Charges go off one at a time and only after the shot: a client's mine applies all the damage that is
// waiting.
void Match::closeTurn() {
    isShotShowing_ = false;
    tellFalls();
    if (const Millis pause = springMine()) return endTurnAfter(pause);
    const std::vector<Tank> before = field_.tanks;
    const std::optional<Attack> nuke = dropNuke(field_);
    if (!nuke) return beginTurn(1 - turnTank().seat());
    const Millis pause = report(*nuke) + kAfterCharge;
    reportCasualties(before);
    endTurnAfter(pause);
}

Millis Match::springMine() {
    const std::vector<Tank> before = field_.tanks;
    const std::optional<Attack> mine = setOffMine(field_, turnTank());
    if (!mine) return 0;
    const Millis pause = report(*mine) + kAfterCharge;
    reportCasualties(before);
    if (!turnTank().isAlive()) endTurnAfter(pause);
    return pause;
}

Millis Match::report(const Attack& attack) {
    for (const Message& notice : attack.notices()) broadcast(notice);
    sides_[attack.shooter.seat()].coins += attack.coins();
    return attack.duration();
}

void Match::drive(Spot goal) {
    Tank& tank = field_.tanks[turn_];
    if (goal.x != tank.position.x) tank.facesRight = goal.x > tank.position.x;
    // Over a chasm the tank is still on its way down, and its client will report the fall.
    tank.position = field_.terrain.restingPlace(goal).value_or(goal);
    tell(side(1 - tank.seat()), movedMessage(tank));
}

void Match::dropOff(Tank& tank) {
    const std::vector<Tank> before = field_.tanks;
    tank.fall();
    reportCasualties(before);
    if (tank.index == turn_ && !isShotShowing_) endTurnAfter(kFall);
}

bool Match::canUse(const ItemSlot& slot) const {
    return phase_ == Phase::Aiming && !item_ && slot.weapon && slot.readyAtTurn <= turnTank().turnsTaken &&
           slot.cost <= side(turnTank().seat()).itemEnergy;
}

void Match::useItem(int itemIndex) {
    Tank& tank = field_.tanks[turn_];
    const auto slot = std::ranges::find_if(tank.slots, [&](const ItemSlot& each) {
        return canUse(each) && each.weapon->itemIndex == itemIndex;
    });
    require(slot != tank.slots.end(), Code::ItemNotUsable);
    Side& player = sides_[tank.seat()];
    player.itemEnergy -= slot->cost;
    slot->readyAtTurn = tank.turnsTaken + kItemTurns;
    item_ = slot->weapon;
    tell(player, Message(Opcode::ItemAnswer).i16(itemIndex).i16(0).i16(player.itemEnergy));
    broadcast(Message(Opcode::ItemUsed).i8(turn_).i16(itemIndex));
    if (const std::optional<Message> effect = applyItem(field_, tank, *item_)) broadcast(*effect);
}

void Match::fire(Aim aim) {
    require(phase_ == Phase::Aiming, Code::BadPlay);
    // With the auto-trajectory item a client may ask for any power.
    aim.power = std::clamp(aim.power, 0, kFullPower);
    Loadout loadout = loadoutOf(turnTank(), item_);
    if (isFever()) loadout.damageFactor *= kFeverDamage;

    const std::vector<Tank> before = field_.tanks;
    Millis duration = 0;
    for (int count = 0; count < loadout.shots; ++count)
        duration += report(Shot(field_, field_.tanks[turn_], loadout, aim));
    isShotShowing_ = true;
    shotShownAt_ = world_.now() + duration;
    hasTeleported_ = turnTank().position.x != before[turn_].position.x;
    reportShotCasualties(before);
    if (!falls_.empty()) fallTimer_.start(duration, [this] { tellFalls(); });
    endTurnAfter(duration + (side(turnTank().seat()).isComputer() ? kAfterComputerShot : kShotGrace));
}

void Match::reportCasualties(const std::vector<Tank>& before) {
    for (const Message& message : casualtyMessages(before, field_.tanks)) broadcast(message);
    // Whoever destroys both sides at once has lost.
    const int seat = turnTank().seat();
    if (!field_.hasTanksLeft(seat)) return finish(1 - seat);
    if (!field_.hasTanksLeft(1 - seat)) finish(seat);
}

// A client takes a fall notice at once, but a hit only when its shell lands, and the hit carries the hit
// points from before the fall. So the fall is told once the shell has landed on screen.
void Match::reportShotCasualties(const std::vector<Tank>& before) {
    std::vector<Tank> unseen = before;
    for (Tank& tank : unseen) {
        if (!tank.isAlive() || !field_.tanks[tank.index].hasFallen) continue;
        falls_.push_back(Message(Opcode::Fallen).i8(tank.index));
        tank.hp = 0;
    }
    reportCasualties(unseen);
}

void Match::tellFalls() {
    fallTimer_.stop();
    for (const Message& fall : std::exchange(falls_, {})) broadcast(fall);
}

void Match::finish(int winningSeat) {
    phase_ = Phase::Over;
    winner_ = winningSeat;
    // Before the result, which the client holds until the shot has been shown.
    tellFalls();
    timer_.stop();
    computer_.stop();
    onEnd_();
}

int Match::secondsToFever() const {
    return world_.scheduler.secondsUntil(feverAt_);
}

void Match::tell(const Side& side, const Message& message) const {
    if (!side.hasLeft) post_(side.wid(), message);
}

void Match::broadcast(const Message& message) const {
    for (const Side& each : sides_) tell(each, message);
}

}  // namespace brakkon::sandbox
