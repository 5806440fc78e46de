// The messages that tell what a shot does: damage, coins, buffs, objects and mines. Most arrive while the
// missiles still fly, and the game layer holds them until the explosion that they name.

#include "data/WeaponList.h"
#include "engine/Debug.h"
#include "net/packets/Receiving.h"

namespace brakkon {
namespace {

using enum PacketCommand;

// Wraps a plain byte read so that readList can take it as its row reader.
int readTankIndex(ExByteArray& body) {
    return body.readByte();
}

// The short after the index is not used.
int readDrainedTank(ExByteArray& body) {
    // Held in a local because the unused short has to be consumed before returning: each row is 3
    // bytes, and leaving 2 of them would spoil the next row.
    const int tank = body.readByte();
    body.readShort();
    return tank;
}

// One hit is 12 bytes: 1 + 4 + 2 + 2 + 1 + 2. The order of the initializers is the order of
// reading, so it must not be rearranged to suit the reader's eye.
DamageSubInfo readHit(ExByteArray& body) {
    return {.tankOrderIndex = body.readByte(),
            .seq = body.readInt(),
            .damage = body.readShort(),
            .extraDamage = body.readShort(),
            .hitDecision = body.readByte(),
            .remainHP = body.readShort()};
}

// Exists only to carry a row from readRepair to the loop in pkGAME_HP_REPAIR, which takes it apart
// by position; reordering the members would swap the values there.
struct Repair {
    int tank;
    int healed;
    int hp;
};

// The short between the two amounts is not used.
Repair readRepair(ExByteArray& body) {
    // The first two fields are read into locals so that the unused short can be skipped before the
    // last one is read. A row is 7 bytes.
    const int tank = body.readByte();
    const int healed = body.readShort();
    body.readShort();
    return {tank, healed, body.readShort()};
}

// A row of 10 bytes: two single bytes, then two ints.
ForceMoveInfo readForcedMove(ExByteArray& body) {
    return {body.readByte(), body.readByte(), body.readInt(), body.readInt()};
}

// Reads 24 bytes per action. The field seq is not among them: it comes once for the whole message,
// and pkGAME_OBJECT_ACTION fills it in afterwards. Only the two sizes pass through nonNegative;
// coordinates are taken as they come.
ObjectActionInfo readAction(ExByteArray& body) {
    return {.newseq = body.readInt(),
            .startX = body.readInt(),
            .startY = body.readInt(),
            .posX = body.readInt(),
            .posY = body.readInt(),
            .explosionWidth = nonNegative(body.readShort()),
            .explosionHeight = nonNegative(body.readShort())};
}

// A fixed body of 19 bytes, read completely before the game layer is looked up. Without a layer
// the mine is discarded.
struct pkGAME_OBJECT_SET_SND : Received<GAME_OBJECT_SET_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const MineInfo mine{.tankOrderIndex = body.readByte(),
                            .sourceSequence = body.readInt(),
                            .objectSequence = body.readShort(),
                            .objectType = body.readShort(),
                            .posX = body.readInt(),
                            .posY = body.readInt(),
                            .countNum = body.readShort()};
        if (auto* layer = gameLayer()) layer->setMineInfo(mine);
    }
};

// Has no setPacket of its own. It is registered so that its opcode is known and the message is not
// reported as dropped.
struct pkGAME_OBJECT_COUNTDOWN : Received<GAME_OBJECT_COUNTDOWN> {};

// One message may carry several actions that share a sequence number; the layer gets them one at a
// time, in wire order.
struct pkGAME_OBJECT_ACTION : Received<GAME_OBJECT_ACTION> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int seq = body.readShort();
        // Unused, but it lies between the sequence and the count byte.
        body.readShort();
        for (ObjectActionInfo& action : readList(body.readByte(), body, readAction)) {
            // Must precede the hand-over below, since the row reader leaves seq unset. The loop
            // variable is a non-const reference for this assignment.
            action.seq = seq;
            if (auto* layer = gameLayer()) layer->objectAction(action);
        }
    }
};

struct pkGAME_OBJECT_MOVE : Received<GAME_OBJECT_MOVE> {};

// The refusal is only logged; no game state changes here.
struct pkGAME_STEP_ON_MINE_ERR : Received<GAME_STEP_ON_MINE_ERR> {
    void setPacket(IoSession&, ExByteArray& body) override {
        Debug::info("error " + std::to_string(body.readShort()));
    }
};

// Carries two sequence numbers, seq and newseq, with remove between them. All three go to the
// layer unchanged, and the sizes are limited by nonNegative in the same way as for object actions.
struct pkGAME_MINE_EXPLOSION_SND : Received<GAME_MINE_EXPLOSION_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const MineExplosionInfo explosion{.tankOrderIndex = body.readByte(),
                                          .seq = body.readInt(),
                                          .remove = body.readShort(),
                                          .newseq = body.readInt(),
                                          .posX = body.readInt(),
                                          .posY = body.readInt(),
                                          .explosionWidth = nonNegative(body.readShort()),
                                          .explosionHeight = nonNegative(body.readShort())};
        if (auto* layer = gameLayer()) layer->explosionMine(explosion);
    }
};

struct pkGAME_DAMAGE_SND : Received<GAME_DAMAGE_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // Each list has its own count byte directly before its rows. Two hits and no moves make 1
        // + 1 + 24 + 1 + 0 + 1 = 28 bytes. The animation flag comes last, so it can be found only
        // after both lists have been read in full.
        const DamageInfo damage{.tankOrderIndex = body.readByte(),
                                .damages = readList(body.readByte(), body, readHit),
                                .moves = readList(body.readByte(), body, readForcedMove),
                                .isAnimationPlay = body.readByte() == 1};
        // A message without hits goes no further, and its moves and animation flag go with it.
        if (auto* layer = gameLayer(); layer && !damage.damages.empty()) layer->setDamage(damage);
    }
};

struct pkGAME_EXTRA_DAMANAGE_SND : Received<GAME_EXTRA_DAMANAGE_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // Shares its type with the ordinary hit but not its layout: here a type comes first and a
        // target follows seq, while hitDecision is not sent and keeps its default. readHit
        // therefore cannot be reused.
        const DamageSubInfo damage{.type = body.readShort(),
                                   .tankOrderIndex = body.readByte(),
                                   .seq = body.readInt(),
                                   .targetTankOrderIndex = body.readByte(),
                                   .damage = body.readShort(),
                                   .extraDamage = body.readShort(),
                                   .remainHP = body.readShort()};
        if (auto* layer = gameLayer()) layer->setExtraDamage(damage);
    }
};

struct pkGAME_TANK_DESTROY_SND : Received<GAME_TANK_DESTROY_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // A byte gives the number of tanks and one byte follows for each, so one message can
        // report several at once.
        const auto tanks = readList(body.readByte(), body, readTankIndex);
        if (auto* layer = gameLayer()) layer->setDistroy(tanks);
    }
};

struct pkGAME_TANK_BUNJI_SND : Received<GAME_TANK_BUNJI_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int tank = body.readByte();
        if (auto* layer = gameLayer()) layer->setBunji(tank);
    }
};

// Says who gets coins and how many of each grade. The four leading values are read by the braces,
// the grades by the loop.
struct pkGAME_COIN_POP_GET : Received<GAME_COIN_POP_GET> {
    void setPacket(IoSession&, ExByteArray& body) override {
        GameCoinInfo coins{body.readByte(), body.readInt(), body.readInt(), body.readByte()};
        // No count is sent: the length of coinGrade decides how many shorts are read, so changing
        // that length changes the message layout. The reference writes into the array itself.
        for (int& count : coins.coinGrade) count = nonNegative(body.readShort());
        if (auto* layer = gameLayer()) layer->setCoin(coins);
    }
};

struct pkGAME_HP_REPAIR : Received<GAME_HP_REPAIR> {
    void setPacket(IoSession&, ExByteArray& body) override {
        body.readByte();
        // The names are bound by position to the members of Repair: tank, amount healed, resulting
        // hp. Each row becomes its own call on the layer.
        for (const auto& [tank, healed, hp] : readList(body.readByte(), body, readRepair)) {
            if (auto* layer = gameLayer()) layer->hpRepair(tank, healed, hp);
        }
    }
};

// Two positions follow the shot's sequence, that of the firing tank and that of the target. The
// list of tank indexes comes last and may be empty, in which case its count byte is 0.
struct pkGAME_TANK_TELEPORT : Received<GAME_TANK_TELEPORT> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const TeleportInfo teleport{.iFireIndex = body.readByte(),
                                    .iSourceShotSequence = body.readInt(),
                                    .iFireTankPosX = body.readInt(),
                                    .iFireTankPosY = body.readInt(),
                                    .iTargetPosX = body.readInt(),
                                    .iTargetPosY = body.readInt(),
                                    .pullings = readList(body.readByte(), body, readTankIndex)};
        if (auto* layer = gameLayer()) layer->teleport(teleport);
    }
};

// The list gives only the drained tanks' indexes. The amount and the firing tank's hp are single
// values that stand before it.
struct pkGAME_DRAIN_HP : Received<GAME_DRAIN_HP> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const DrainHPInfo drain{.iSourceTankOrderIndex = body.readByte(),
                                .iSourceShotSequence = body.readInt(),
                                .iDrainHP = body.readShort(),
                                .iFireTankHP = body.readShort(),
                                .tankOrderIndexs = readList(body.readByte(), body, readDrainedTank)};
        if (auto* layer = gameLayer()) layer->drain(drain);
    }
};

struct pkGAME_NOTICE_BUFF_EFFECT : Received<GAME_NOTICE_BUFF_EFFECT> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // Only 1 means added; another value is handled as a removal.
        const bool isAdded = body.readByte() == 1;
        // The catalogue entry is not part of the message: wd is looked up from the item number
        // that follows these three fields.
        BuffInfo buff{body.readByte(), body.readInt(), body.readByte()};
        const int item = body.readShort();
        WeaponList& weapons = WeaponList::getInstance();
        buff.wd = weapons.getExWeapon(item, "");
        // The second catalogue lookup is tried only when the first finds nothing, so an item known
        // to both uses the getExWeapon entry.
        if (!buff.wd) buff.wd = weapons.getWeaponIndex(item);

        // A buff that the catalogue lacks has nothing to show.
        auto* layer = gameLayer();
        if (!layer || !buff.wd) return;
        if (isAdded) {
            layer->addBuff(buff);
        } else {
            layer->addRemoveBuff(buff);
        }
    }
};

}  // namespace

// Includes the two messages that nothing handles, for the sake of their opcodes. The order of the
// list does not matter, because the selecter finds a class by opcode.
void addNoticePackets(PacketSelecter& selecter) {
    selecter
        .add<pkGAME_OBJECT_SET_SND, pkGAME_OBJECT_COUNTDOWN, pkGAME_OBJECT_ACTION, pkGAME_OBJECT_MOVE,
             pkGAME_STEP_ON_MINE_ERR, pkGAME_MINE_EXPLOSION_SND, pkGAME_DAMAGE_SND, pkGAME_EXTRA_DAMANAGE_SND,
             pkGAME_TANK_DESTROY_SND, pkGAME_TANK_BUNJI_SND, pkGAME_COIN_POP_GET, pkGAME_HP_REPAIR,
             pkGAME_TANK_TELEPORT, pkGAME_DRAIN_HP, pkGAME_NOTICE_BUFF_EFFECT>();
}

}  // namespace brakkon
