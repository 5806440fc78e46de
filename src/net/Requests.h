// Every message that the client sends, as in CommunicationManager::getInstance().send(pkGAME_TURN_FIN()).
#pragma once

#include "base/Geometry.h"
#include "net/Packet.h"

namespace brakkon {

// The link.

// The only frame that is never enciphered.
struct PkOP_ENCRYPT_KEY_REQ final : Request {
    // The false leaves this frame in the clear, because the key arrives only with the answer,
    // which pkOP_ENCRYPT_KEY_RES hands to ExByteArray::setKey.
    PkOP_ENCRYPT_KEY_REQ() : Request(PacketCommand::OP_ENCRYPT_KEY_REQ, false) {}
    void write(ExByteArray& frame) const override;
};

// Sent again by pkOP_PACKET_TEST_RES for each answer it reads.
struct pkOP_PACKET_TEST_REQ final : RequestOf<PacketCommand::OP_PACKET_TEST_REQ> {
    void write(ExByteArray& frame) const override;
};

// Sent by the handler of the key answer, once the key is set. The arguments come from MyInfo
// there: its wid, its otp and the negated isChannelMove.
struct PkOP_CERTIFICATION_REQ final : RequestOf<PacketCommand::OP_CERTIFICATION_REQ> {
    PkOP_CERTIFICATION_REQ(int wid, int otp, bool isFirst) : iWid(wid), iOTP(otp), checkShort(isFirst) {}
    void write(ExByteArray& frame) const override;

    int iWid;
    // After a channel move this is the value that came with the move's answer, stored in MyInfo
    // before the new connection is opened.
    int iOTP;
    // False after a channel move.
    bool checkShort;
};

// Sent when a friend has been found on a channel. A successful answer carries the address and the
// otp for a new connection.
struct pkOP_CHANNEL_MOVE_REQ final : RequestOf<PacketCommand::OP_CHANNEL_MOVE_REQ> {
    explicit pkOP_CHANNEL_MOVE_REQ(int channel) : targetChannelId(channel) {}
    void write(ExByteArray& frame) const override;

    int targetChannelId;
};

// One that comes back from the server is taken and ignored.
struct pkOP_ALIVE_PACKET_SND final : RequestOf<PacketCommand::OP_ALIVE_PACKET_SND> {
    // PacketSelecter::add needs a kOpcode to register a class, and this request is registered in
    // addLinkPackets alongside the received messages.
    static constexpr PacketCommand kOpcode = PacketCommand::OP_ALIVE_PACKET_SND;

    // The default argument is needed as well: the selecter creates a packet without arguments
    // before it calls setPacket.
    explicit pkOP_ALIVE_PACKET_SND(int counter = 0) : checkIndex(counter) {}
    void write(ExByteArray& frame) const override;

    // Written as a short, after the player's wid, which is looked up at the time of writing and
    // not stored here.
    int checkIndex;
};

// Friends, energy and the lobby.

struct pkOP_FRIEND_ALLPOS_REQ final : RequestOf<PacketCommand::OP_FRIEND_ALLPOS_REQ> {};

// The answer decides whether the friend can be met, and a friend who is found leads on to a
// channel move request.
struct pkOP_FRIEND_POS_REQ final : RequestOf<PacketCommand::OP_FRIEND_POS_REQ> {
    explicit pkOP_FRIEND_POS_REQ(int wid) : friendWid(wid) {}
    void write(ExByteArray& frame) const override;

    int friendWid;
};

// Sent once the player is on the friend's channel: after the certification that follows a move, or
// straight away if the server reports that no move is needed.
struct pkOP_FRIEND_WITH_REQ final : RequestOf<PacketCommand::OP_FRIEND_WITH_REQ> {
    explicit pkOP_FRIEND_WITH_REQ(int wid) : targetFriendWid(wid) {}
    void write(ExByteArray& frame) const override;

    int targetFriendWid;
};

// What a friend answers to a challenge, and what the server passes back to the challenger.
enum FriendAnswer { kFriendDeclined = 0, kFriendAccepted = 1, kFriendBusy = 5, kFriendHasNoEnergy = 6 };

struct pkOP_FRIEND_INVITE_ANS final : RequestOf<PacketCommand::OP_FRIEND_INVITE_ANS> {
    pkOP_FRIEND_INVITE_ANS(int asker, FriendAnswer answer) : wid(asker), answerCode(answer) {}
    void write(ExByteArray& frame) const override;

    // The player who made the challenge, not the one who answers it.
    int wid;
    FriendAnswer answerCode;
};

// Has no write of its own; like the other empty structs here, it adds no fields to the message.
struct pkOP_ENERGY_HAS_REQ final : RequestOf<PacketCommand::OP_ENERGY_HAS_REQ> {};

struct pkOP_EVENT_POPUP_REVIEW_SND final : RequestOf<PacketCommand::OP_EVENT_POPUP_REVIEW_SND> {
    explicit pkOP_EVENT_POPUP_REVIEW_SND(bool wentToStore) : popupFlag(wentToStore) {}
    void write(ExByteArray& frame) const override;

    // Goes out as a single boolean, the whole of what write adds.
    bool popupFlag;
};

struct pkOP_EVENT_RACERANK_INFO_REQ final : RequestOf<PacketCommand::OP_EVENT_RACERANK_INFO_REQ> {};

struct pkOP_EVENT_RACERANK_REQ final : RequestOf<PacketCommand::OP_EVENT_RACERANK_REQ> {
    explicit pkOP_EVENT_RACERANK_REQ(int gameScore) : score(gameScore) {}
    void write(ExByteArray& frame) const override;

    int score;
};

struct pkOP_LEAGUE_RANK_REQ final : RequestOf<PacketCommand::OP_LEAGUE_RANK_REQ> {};

// A match. Positions are map pixels, truncated.

struct pkGAME_LOADING_FIN final : RequestOf<PacketCommand::GAME_LOADING_FIN> {};

// Names the tank by its order index, the same one-byte index that the other match requests put
// first.
struct pkGAME_TANK_TURN_START final : RequestOf<PacketCommand::GAME_TANK_TURN_START> {
    explicit pkGAME_TANK_TURN_START(int tank) : tankOrderIndex(tank) {}
    void write(ExByteArray& frame) const override;

    int tankOrderIndex;
};

struct pkGAME_TURN_SKIP_REQ final : RequestOf<PacketCommand::GAME_TURN_SKIP_REQ> {};

// The constructor takes a facing as a bool and keeps the wire code, so code that sets iDirection
// directly must use 1 or 2.
struct pkGAME_TANK_MOVE_REQ final : RequestOf<PacketCommand::GAME_TANK_MOVE_REQ> {
    pkGAME_TANK_MOVE_REQ(int tank, Point position, bool facesRight);
    void write(ExByteArray& frame) const override;

    int tankOrderIndex;
    int iPosX;
    int iPosY;
    // 1 is right and 2 left: the other way round than in the game start.
    int iDirection;
};

struct pkGAME_ITEM_USE_REQ final : RequestOf<PacketCommand::GAME_ITEM_USE_REQ> {
    pkGAME_ITEM_USE_REQ(int tank, int item) : tankOrderIndex(tank), iGameItemIndex(item) {}
    void write(ExByteArray& frame) const override;

    int tankOrderIndex;
    // Travels as a short, after the tank's byte.
    int iGameItemIndex;
};

// Carries the position along with the shot, so the message does not depend on an earlier move
// request. All four measures are cut to whole numbers by the constructor.
struct pkGAME_SHOT_FIRE_REQ final : RequestOf<PacketCommand::GAME_SHOT_FIRE_REQ> {
    pkGAME_SHOT_FIRE_REQ(int tank, Point position, double degrees, double power);
    void write(ExByteArray& frame) const override;

    int tankOrderIndex;
    int iPosX;
    int iPosY;
    // Whole degrees, sent as a short: 45.5 passed to the constructor cannot keep its half.
    int iAngle;
    int iShotPower;
};

struct pkGAME_STEP_ON_MINE_REQ final : RequestOf<PacketCommand::GAME_STEP_ON_MINE_REQ> {
    pkGAME_STEP_ON_MINE_REQ(int tank, int mine, Point position);
    void write(ExByteArray& frame) const override;

    int tankOrderIndex;
    // The mine's number, sent as a short between the tank index and the position.
    int iSeq;
    int iPosX;
    int iPosY;
};

struct pkGAME_TURN_FIN final : RequestOf<PacketCommand::GAME_TURN_FIN> {};

struct pkGAME_CHARGE_GAMEENERGY_REQ final : RequestOf<PacketCommand::GAME_CHARGE_GAMEENERGY_REQ> {};

struct pkGAME_CHAT_EMOT_REQ final : RequestOf<PacketCommand::GAME_CHAT_EMOT_REQ> {
    explicit pkGAME_CHAT_EMOT_REQ(int emoticon) : idx(emoticon) {}
    void write(ExByteArray& frame) const override;

    int idx;
};

// Rooms and results. The two joins take their fields from MyInfo.

// First copies the profile's two tank ids into MyInfo.
struct pkOP_GAME_JOIN_REQ final : RequestOf<PacketCommand::OP_GAME_JOIN_REQ> {
    void write(ExByteArray& frame) const override;
};

// Names a room by number, where the other join names a friend and lists buffs. MyInfo's roomNum
// must therefore be set before this is written.
struct pkOP_GAME_JOIN_FOLLOW final : RequestOf<PacketCommand::OP_GAME_JOIN_FOLLOW> {
    void write(ExByteArray& frame) const override;
};

struct pkOP_GAME_LEAVE_REQ final : RequestOf<PacketCommand::OP_GAME_LEAVE_REQ> {};

// Asks for a rematch.
struct pkGAME_CLOSE_RESULT_REQ final : RequestOf<PacketCommand::GAME_CLOSE_RESULT_REQ> {};

// Can be built without an argument, in which case goods index 0 is sent.
struct pkOP_BUY_WINCONTINUITY final : RequestOf<PacketCommand::OP_BUY_WINCONTINUITY> {
    explicit pkOP_BUY_WINCONTINUITY(int goods = 0) : goodsIndex(goods) {}
    void write(ExByteArray& frame) const override;

    int goodsIndex;
};

}  // namespace brakkon
