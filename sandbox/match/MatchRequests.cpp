// The part of the referee that reads the players' requests and decides whether they count.

#include <optional>
#include <utility>

#include "base/Frames.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/match/Match.h"

namespace brakkon::sandbox {
namespace {

// Time for the tanks to settle, and for the other client to catch up.
constexpr Millis kAfterShot = 700;
constexpr Millis kAfterSkip = kSecond;
// A client reports its position only every ten pixels, and a turn may end in between.
constexpr int kDriveSlack = 20;
constexpr int kEmoticons = 10;
// An item and a shot.
constexpr std::size_t kMostHeld = 2;

Spot readSpot(Reader& fields) {
    return {fields.i32(), fields.i32()};
}

}  // namespace

void Match::receive(int wid, Opcode opcode, Reader& fields) {
    const int seat = sides_[0].wid() == wid ? 0 : 1;
    if (opcode == Opcode::Loaded) return receiveLoaded(sides_[seat]);
    require(phase_ != Phase::Loading, Code::BadPlay);
    const std::optional<std::pair<int, Spot>> moved = std::exchange(lastMoves_[seat], std::nullopt);
    switch (opcode) {
        case Opcode::Move:
            return receiveMove(seat, fields);
        case Opcode::StepOnMine:
            return receiveStep(fields, moved);
        case Opcode::UseItem:
            return receiveItem(seat, fields);
        case Opcode::Fire:
            return receiveFire(seat, fields);
        case Opcode::SkipTurn:
            return whenAiming(seat, [this] { endTurnAfter(kAfterSkip); });
        case Opcode::FinishTurn:
            if (!isTurnOf(seat) || !std::exchange(isShotShowing_, false)) return;
            tellFalls();
            return endTurnAfter(kAfterShot);
        case Opcode::ChargeItems:
            return chargeItems(sides_[seat]);
        case Opcode::Emote: {
            const int emoticon = fields.i16();
            require(emoticon >= 1 && emoticon <= kEmoticons, Code::BadPlay);
            return broadcast(Message(Opcode::Emoted).i32(wid).i16(emoticon));
        }
        default:
            throw Refusal{Code::BadPlay};
    }
}

void Match::receiveMove(int seat, Reader& fields) {
    const int index = fields.i8();
    const Spot goal = readSpot(fields);
    require(index == seat || index == seat + 2, Code::BadPlay);
    lastMoves_[seat] = {index, goal};
    Tank& tank = field_.tanks[index];
    if (!tank.isAlive() || hasTeleported_) return;
    const bool isDriving = isTurnOf(seat) && index == turn_ && canReach(goal);
    if (goal.y > field_.terrain.height()) {
        // The other client has to walk the tank over the edge as well.
        if (isDriving) drive({goal.x, tank.position.y});
        return dropOff(tank);
    }
    // A client repeats its position after its shot.
    if (goal.x == tank.position.x) return;
    if (isDriving) return drive(goal);
    tell(sides_[seat], Message(Opcode::MoveRefused)
                           .i16(static_cast<int>(Code::BadPlay))
                           .i8(index)
                           .i32(tank.position.x)
                           .i32(tank.position.y));
}

void Match::receiveStep(Reader& fields, const std::optional<std::pair<int, Spot>>& moved) {
    // The step names the tank whose turn it is, whichever of the seat's tanks stepped.
    require(fields.i8() == turn_, Code::BadPlay);
    Charge& mine = required(findBy(field_.charges, &Charge::sequence, fields.i16()), Code::BadPlay);
    require(moved && moved->second == readSpot(fields), Code::BadPlay);
    // The height says nothing: the referee's tank has landed while the client's is still falling.
    const Tank& tank = field_.tanks[moved->first];
    require(mine.kind == Charge::Mine && std::abs(tank.position.x - mine.position.x) <= kDriveSlack,
            Code::BadPlay);
    mine.isTripped = true;
    if (phase_ != Phase::Resolving) springMine();
}

void Match::receiveItem(int seat, Reader& fields) {
    require(fields.i8() == turn_, Code::ItemNotUsable);
    whenAiming(seat, [this, itemIndex = fields.i16()] { useItem(itemIndex); });
}

void Match::receiveFire(int seat, Reader& fields) {
    require(fields.i8() == turn_, Code::BadPlay);
    const Spot from = readSpot(fields);
    const Aim aim{fields.i16(), fields.i16()};
    require(aim.angle >= 0 && aim.angle <= 360, Code::BadPlay);
    whenAiming(seat, [=, this] {
        // The fire notice puts the tank in its place on both screens, so no move notice is needed.
        if (canReach(from))
            field_.tanks[turn_].position = field_.terrain.restingPlace(from).value_or(turnTank().position);
        fire(aim);
    });
}

void Match::chargeItems(Side& side) {
    require(side.itemEnergy < kItemEnergy, Code::BadPlay);
    Account account = world_.accounts.player(side.wid());
    require(account.coins >= kChargePrice, Code::CoinsShort);
    account.coins -= kChargePrice;
    world_.accounts.save(account);
    const int added = kItemEnergy - std::exchange(side.itemEnergy, kItemEnergy);
    tell(side, Message(Opcode::ItemsCharged).i16(0).i16(added).i16(kItemEnergy).i32(account.coins));
}

bool Match::isTurnOf(int seat) const {
    return turnCount_ > 0 && turnTank().seat() == seat;
}

bool Match::canReach(Spot goal) const {
    // A tank drives a pixel a frame.
    const Millis reach = framesIn(world_.now() - turnBegunAt_) + kDriveSlack;
    return std::abs(std::int64_t{goal.x} - turnStartX_) <= reach && goal.y >= 0;
}

void Match::whenAiming(int seat, Task action) {
    require(isTurnOf(seat) && (phase_ == Phase::Banner || phase_ == Phase::Aiming), Code::BadPlay);
    if (phase_ == Phase::Aiming) return action();
    if (held_.size() < kMostHeld) held_.push_back(std::move(action));
}

}  // namespace brakkon::sandbox
