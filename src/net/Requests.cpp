/*
 * Writes the bodies of the client's outgoing messages. The order and width of the write calls are
 * the wire layout, so swapping two of them or changing a width shifts what follows. Most values
 * are captured when a request is built, but the keep-alive and the two joins read MyInfo at the
 * moment of writing. The full join also updates MyInfo, so writing it has an effect beyond the
 * frame.
 */
#include "net/Requests.h"

#include "base/Numbers.h"
#include "data/MyInfo.h"
#include "engine/Debug.h"
#include "engine/HardwareInfo.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

// A main tank of 0 means the one that the server knows, and a support tank of 0 the friend's.
void writeTankChoice(ExByteArray& frame, const MyInfo& me) {
    // Used only when no friend is named. With friendwid 0 and subtankid 0 the default support tank
    // goes out, then 0; with friendwid 77 the support short is 0 and the int is 77.
    const int ownSupport = me.subtankid != 0 ? me.subtankid : kDefaultSupportTankId;
    frame.writeShort(me.isChangeTankStatus ? me.tankInfo.tankID : 0)
        .writeShort(me.friendwid == 0 ? ownSupport : 0)
        .writeInt(me.friendwid);
}

}  // namespace

void PkOP_ENCRYPT_KEY_REQ::write(ExByteArray& frame) const {
    frame.writeText(HardwareInfo::VERSION);
}

// The body is fixed: a short 1, then an int 2.
void pkOP_PACKET_TEST_REQ::write(ExByteArray& frame) const {
    frame.writeShort(1).writeInt(2);
}

void PkOP_CERTIFICATION_REQ::write(ExByteArray& frame) const {
    frame.writeInt(iWid).writeInt(iOTP).writeBoolean(checkShort);
}

void pkOP_CHANNEL_MOVE_REQ::write(ExByteArray& frame) const {
    frame.writeShort(targetChannelId);
}

void pkOP_ALIVE_PACKET_SND::write(ExByteArray& frame) const {
    frame.writeInt(MyInfo::getInstance().wid).writeShort(checkIndex);
}

void pkOP_FRIEND_POS_REQ::write(ExByteArray& frame) const {
    frame.writeInt(friendWid);
}

void pkOP_FRIEND_WITH_REQ::write(ExByteArray& frame) const {
    frame.writeInt(targetFriendWid);
}

// The enum goes out as one byte, so kFriendHasNoEnergy is sent as 6.
void pkOP_FRIEND_INVITE_ANS::write(ExByteArray& frame) const {
    frame.writeInt(wid).writeByte(answerCode);
}

void pkOP_EVENT_POPUP_REVIEW_SND::write(ExByteArray& frame) const {
    frame.writeBoolean(popupFlag);
}

void pkOP_EVENT_RACERANK_REQ::write(ExByteArray& frame) const {
    frame.writeInt(score);
}

void pkGAME_TANK_TURN_START::write(ExByteArray& frame) const {
    frame.writeByte(tankOrderIndex);
}

// Coordinates become whole numbers here, so write sends the values fixed at construction even if
// the tank has moved since.
pkGAME_TANK_MOVE_REQ::pkGAME_TANK_MOVE_REQ(int tank, Point position, bool facesRight)
    : tankOrderIndex(tank),
      iPosX(toInt32(position.x)),
      iPosY(toInt32(position.y)),
      iDirection(facesRight ? 1 : 2) {}

void pkGAME_TANK_MOVE_REQ::write(ExByteArray& frame) const {
    frame.writeByte(tankOrderIndex).writeInt(iPosX).writeInt(iPosY).writeByte(iDirection);
}

void pkGAME_ITEM_USE_REQ::write(ExByteArray& frame) const {
    frame.writeByte(tankOrderIndex).writeShort(iGameItemIndex);
}

pkGAME_SHOT_FIRE_REQ::pkGAME_SHOT_FIRE_REQ(int tank, Point position, double degrees, double power)
    : tankOrderIndex(tank),
      iPosX(toInt32(position.x)),
      iPosY(toInt32(position.y)),
      iAngle(toInt32(degrees)),
      iShotPower(toInt32(power)) {}

// Position takes two ints, while angle and power take a short each; fractions were already lost in
// the constructor.
void pkGAME_SHOT_FIRE_REQ::write(ExByteArray& frame) const {
    Debug::info("tank " + std::to_string(tankOrderIndex));
    frame.writeByte(tankOrderIndex).writeInt(iPosX).writeInt(iPosY).writeShort(iAngle).writeShort(iShotPower);
}

pkGAME_STEP_ON_MINE_REQ::pkGAME_STEP_ON_MINE_REQ(int tank, int mine, Point position)
    : tankOrderIndex(tank), iSeq(mine), iPosX(toInt32(position.x)), iPosY(toInt32(position.y)) {}

void pkGAME_STEP_ON_MINE_REQ::write(ExByteArray& frame) const {
    frame.writeByte(tankOrderIndex).writeShort(iSeq).writeInt(iPosX).writeInt(iPosY);
}

void pkGAME_CHAT_EMOT_REQ::write(ExByteArray& frame) const {
    frame.writeShort(idx);
}

void pkOP_GAME_JOIN_REQ::write(ExByteArray& frame) const {
    MyInfo& me = MyInfo::getInstance();
    const WebGameUserData& profile = webInfo().profile();
    // The copy has to come before writeTankChoice, which sends tankInfo.tankID when
    // isChangeTankStatus is set.
    me.tankInfo.tankID = profile.TankId;
    me.subTankInfo.tankID = profile.SubTankId;

    writeTankChoice(frame, me);
    // The count byte tells the reader how many shorts follow: two buffs give a 2 and then two
    // shorts, and an empty list gives just a 0.
    frame.writeInt(me.gameWithFriend).writeByte(static_cast<int>(me.buffArray.size()));
    for (const int buff : me.buffArray) frame.writeShort(buff);
}

// Unlike the full join, this one does not refresh the tank ids from the profile; it sends what
// MyInfo holds, followed by the room number.
void pkOP_GAME_JOIN_FOLLOW::write(ExByteArray& frame) const {
    writeTankChoice(frame, MyInfo::getInstance());
    frame.writeShort(MyInfo::getInstance().roomNum);
}

void pkOP_BUY_WINCONTINUITY::write(ExByteArray& frame) const {
    frame.writeShort(goodsIndex);
}

}  // namespace brakkon
