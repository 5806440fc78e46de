// The messages that open a match and carry its turns, apart from the shots.

#include <optional>

#include <fmt/core.h>

#include "data/MyInfo.h"
#include "data/WeaponList.h"
#include "engine/Debug.h"
#include "net/packets/Receiving.h"
#include "web/Web.h"
#include "web/WebLog.h"

namespace brakkon {
namespace {

using enum PacketCommand;
using Tanks = std::vector<std::shared_ptr<TankInfo>>;

constexpr int kFewestTanks = 2;
constexpr int kMostTanks = 4;

// What a special weapon costs in this match. The record is the catalogue's own, so a weapon costs what the
// last tank that carries it says, once the whole message has been read.
struct WeaponCost {
    // Points into the catalogue and is not owned here. It may be null, because the result of the
    // lookup is stored unchecked, so whoever applies the costs has to test it.
    WeaponData* weapon;
    int energy;
};

// Reads one tank of the start message. The costs are only collected, not applied, so a message
// that fails at a later tank leaves the catalogue as it was.
TankInfo readTank(ExByteArray& body, std::vector<WeaponCost>& costs) {
    TankInfo tank;
    tank.tankOrderIndex = body.readByte();
    tank.ownerWid = body.readInt();
    tank.isSubTank = body.readBoolean();
    for (int* field : {&tank.tankID, &tank.tankAttackLevel, &tank.tankHPLevel}) *field = body.readShort();
    for (int* deco : {&tank.tankDeco1, &tank.tankDeco2}) {
        *deco = body.readShort();
        // Each decoration is followed by a value that is not used. It still has to be read, or
        // everything after it would be read from the wrong place.
        body.readInt();
    }
    // Has to come before the weapon slots, which are looked up by the group of the model set here.
    resolveModel(tank);
    // resolveModel sees only to the first decoration. The second has its own catalogue, and 0
    // again means that there is none.
    if (tank.tankDeco2 != 0) tank.dd = DecoList::getInstance().getDecoForID(tank.tankDeco2);

    tank.exwd.resize(WeaponList::kSlotCount);
    // Each slot takes two values, the weapon's id and then its cost. The cost is read and noted
    // even when the lookup gave null, which keeps the reading in step for the next slot.
    for (WeaponData*& slot : tank.exwd) {
        slot = WeaponList::getInstance().getExWeapon(body.readShort(), tank.td()->group);
        costs.push_back({slot, body.readShort()});
    }
    tank.startPosition.x = body.readInt();
    tank.startPosition.y = body.readInt();
    tank.way = body.readByte();
    tank.maxHP = body.readShort();
    return tank;
}

// The match names its tanks by their place in this list.
Tanks readTanksInOrder(ExByteArray& body, std::vector<WeaponCost>& costs) {
    const int count = body.readByte();
    // Checked before the count sizes the vector, where a negative number would turn into an
    // enormous one.
    if (count < kFewestTanks || count > kMostTanks) throw PacketError("a match has two to four tanks");
    Tanks tanks(static_cast<std::size_t>(count));
    const auto readOne = [&](ExByteArray& from) { return readTank(from, costs); };
    for (TankInfo& tank : readList(count, body, readOne)) {
        // A negative index becomes a huge unsigned number, so the single comparison below refuses
        // it along with those that are too large.
        const auto index = static_cast<std::size_t>(tank.tankOrderIndex);
        // As many tanks are read as there are places, and none may share a place, so in the end
        // every place is filled and no pointer is null. Three tanks numbered 2, 0, 1 are accepted
        // in any such order; 0, 0, 1 are refused at the second 0.
        if (index >= tanks.size() || tanks[index]) throw PacketError("the tanks are not numbered in order");
        tanks[index] = std::make_shared<TankInfo>(std::move(tank));
    }
    return tanks;
}

void logStart(const Tanks& tanks) {
    const MyInfo& me = MyInfo::getInstance();
    WebLog& log = web().Log();
    log.START_PLAY();
    // A friendwid of 0 means a match without a friend's tank, and then the start alone is logged.
    if (me.friendwid == 0) return;

    int tankID = 0;
    int level = 0;
    for (const auto& tank : tanks) {
        // Looks for the player's own support tank. Its level is the sum of two, so attack 3 and HP
        // 4 are logged as 7. If there is no such tank, the entry is still made, with 0 for both
        // the id and the level.
        if (!tank->isSubTank || tank->ownerWid != me.wid) continue;
        tankID = tank->tankID;
        level = tank->tankAttackLevel + tank->tankHPLevel;
    }
    log.USE_FRD_TANK(me.friendwid, tankID, level);
}

CorrectInfo readCorrection(ExByteArray& body) {
    return {body.readByte(), body.readInt(), body.readInt(), body.readShort(), body.readShort()};
}

struct TankPlace {
    int tank;
    int x;
    int y;
};

TankPlace readTankPlace(ExByteArray& body) {
    return {body.readByte(), body.readInt(), body.readInt()};
}

struct PkGAME_START_SND : Received<GAME_START_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int mapID = body.readShort();
        // Not used, but it lies between the map and the tanks and has to be read past.
        body.readShort();
        std::vector<WeaponCost> costs;
        const Tanks tanks = readTanksInOrder(body, costs);
        const int energy = body.readShort();
        // The charge price may be left out, but not cut.
        const std::optional<int> chargeCoin =
            body.bytesAvailable() > 0 ? std::optional(body.readShort()) : std::nullopt;

        // The body has been read by now. Had anything above thrown, neither the catalogue nor
        // MyInfo would have been touched. Two tanks that carry the same weapon at 30 and 40 leave
        // it at 40.
        for (const auto& [weapon, cost] : costs) {
            if (weapon) weapon->energy = cost;
        }
        MyInfo& me = MyInfo::getInstance();
        me.gameEnergy = energy;
        if (chargeCoin) me.chargeCoin = *chargeCoin;

        auto* room = present<RoomListener>();
        // Prices and energy are kept even without a waiting room on screen. The log entry and the
        // start itself need one, since a match is opened from there.
        if (!room) return;
        logStart(tanks);
        room->machingCount(0);
        room->gameStart(mapID, tanks);
    }
};

struct pkGAME_LOADING_FIN_SND : Received<GAME_LOADING_FIN_SND> {};

struct pkGAME_UR_TURN_START : Received<GAME_UR_TURN_START> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const CorrectInfo turnTank = readCorrection(body);
        const int wind = body.readShort();
        const int feverCounter = body.readShort();
        auto corrections = readList(body.readByte(), body, readCorrection);
        // The tank whose turn begins is sent apart from the others. Put at the front, it is
        // corrected in the same call: three further corrections make a list of four, and none
        // still makes a list of one.
        corrections.insert(corrections.begin(), turnTank);
        Debug::info(fmt::format("tank {}", turnTank.tankOrderIndex));

        auto* match = present<MatchListener>();
        if (!match) return;
        match->setWind(wind * MatchListener::kWindScale);
        match->setSuddenCounter(feverCounter);
        // The tanks are put in their places before the turn changes, so that the new turn starts
        // from corrected positions.
        match->gameLayerListener().correct(corrections);
        match->gameLayerListener().changeTurn(turnTank.tankOrderIndex);
    }
};

struct pkGAME_TURN_TIMER_SND : Received<GAME_TURN_TIMER_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int tank = body.readByte();
        const int seconds = body.readShort();
        if (auto* layer = gameLayer()) layer->setTime(tank, seconds);
    }
};

struct pkGAME_BRAKK_POINT_SND : Received<GAME_BRAKK_POINT_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int points = body.readShort();
        if (auto* display = hud()) display->setPoint(points);
    }
};

struct pkGAME_TANK_MOVE_ERR : Received<GAME_TANK_MOVE_ERR> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int errorCode = body.readShort();
        // The place comes with the error, and the layer is given it together with the tank's
        // number.
        const auto [tank, x, y] = readTankPlace(body);
        Debug::info(fmt::format("error {}, tank {} at {}, {}", errorCode, tank, x, y));
        if (auto* layer = gameLayer()) layer->moveError(tank, x, y);
    }
};

struct pkGAME_TANK_MOVE_SND : Received<GAME_TANK_MOVE_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const auto [tank, x, y] = readTankPlace(body);
        const int way = body.readByte();
        if (auto* layer = gameLayer()) layer->move(tank, x, y, way);
    }
};

struct pkGAME_ITEM_USE_RES : Received<GAME_ITEM_USE_RES> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int item = body.readShort();
        // A refused use ends here, before the energy is read. Neither the list of used items nor
        // the display changes.
        if (const int result = body.readShort(); result != 0) return;
        const int energy = body.readShort();
        // Kept as text because pkGAME_RESULT_SND joins the list for the log when the match ends.
        // It grows even if no match is on screen to show the energy.
        MyInfo::getInstance().useItem.push_back(std::to_string(item));
        if (auto* display = hud()) display->setEnergy(energy);
    }
};

struct pkGAME_ITEM_USE_SND : Received<GAME_ITEM_USE_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int tank = body.readByte();
        const int item = body.readShort();
        Debug::info(fmt::format("tank {}, item {}", tank, item));
        // Shows the use by a tank in the match. The player's own list of used items is left to
        // pkGAME_ITEM_USE_RES, so a use that is reported by both messages is counted once.
        if (auto* layer = gameLayer()) layer->useItem(tank, item);
    }
};

// The match ends through its result.
struct pkGAME_OVER_SND : Received<GAME_OVER_SND> {};

struct pkGAME_CHARGE_GAMEENERGY_RES : Received<GAME_CHARGE_GAMEENERGY_RES> {
    void setPacket(IoSession&, ExByteArray& body) override {
        if (const int result = body.readShort(); result != 0) return;
        const int charged = body.readShort();
        const int energy = body.readShort();
        const int coins = body.readInt();
        // Logged for every charge that succeeds, with or without a display. A refusal has already
        // returned above, before any of the amounts were read.
        web().Log().RECHARGE_ITEM(coins);
        if (auto* display = hud()) display->chargeEnergy(charged, energy, coins);
    }
};

struct pkGAME_CHAT_EMOT_SND : Received<GAME_CHAT_EMOT_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int wid = body.readInt();
        const int emoticon = body.readShort();
        // Addressed by the user's wid, whereas the moves, the timer and the item uses name a tank
        // by its place in the match.
        if (auto* layer = gameLayer()) layer->showEmoticon(wid, emoticon);
    }
};

}  // namespace

void addTurnPackets(PacketSelecter& selecter) {
    selecter.add<PkGAME_START_SND, pkGAME_LOADING_FIN_SND, pkGAME_UR_TURN_START, pkGAME_TURN_TIMER_SND,
                 pkGAME_BRAKK_POINT_SND, pkGAME_TANK_MOVE_ERR, pkGAME_TANK_MOVE_SND, pkGAME_ITEM_USE_RES,
                 pkGAME_ITEM_USE_SND, pkGAME_OVER_SND, pkGAME_CHARGE_GAMEENERGY_RES, pkGAME_CHAT_EMOT_SND>();
}

}  // namespace brakkon
