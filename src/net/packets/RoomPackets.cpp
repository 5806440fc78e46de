// The messages that take a player into a waiting room and out of it.

#include "base/Text.h"
#include "data/MyInfo.h"
#include "net/CommunicationManager.h"
#include "net/packets/Receiving.h"
#include "ui/Navigator.h"

namespace brakkon {
namespace {

using enum PacketCommand;

constexpr int kNoEnergy = 2036;
constexpr int kPartnerLeft = 2047;

// The values are stored in the order of this list, which is their order on the wire. The ids have
// to be in place before resolveModel looks them up.
void readTank(ExByteArray& body, TankInfo& tank) {
    for (int* field :
         {&tank.tankID, &tank.tankAttackLevel, &tank.tankHPLevel, &tank.tankDeco1, &tank.tankDeco2}) {
        *field = body.readShort();
    }
    resolveModel(tank);
}

// Reads the part that a room's list and a single newcomer have in common. A tank whose model is
// unknown makes it throw, so no room is told of a user who is only half read.
std::shared_ptr<UserInfo> readUser(ExByteArray& body) {
    const auto user = std::make_shared<UserInfo>();
    user->wid = body.readInt();
    user->nickname = readNickname(body);

    const std::string profile = body.readText();
    // The first character says whether the picture may be shown and the rest is its address:
    // "oabc" gives a visible "abc", "xabc" a hidden one. The player's own entry is shown in any
    // case and keeps the address from MyInfo. The view points into profile, which must therefore
    // stay unchanged while choice is used. Cutting by choice.size() instead of 1 also holds when
    // the text is empty.
    const std::string_view choice = firstCharacters(profile, 1);
    const MyInfo& me = MyInfo::getInstance();
    user->isViewImage = user->wid == me.wid || choice == "o" || choice == "O";
    user->profile_image_url = user->wid == me.wid ? me.profile_image_url : profile.substr(choice.size());

    user->avatar = body.readShort();
    user->leagueType = body.readByte();
    readTank(body, user->tankInfo);
    readTank(body, user->subTankInfo);
    return user;
}

std::shared_ptr<UserInfo> readRoomMember(ExByteArray& body) {
    const auto user = readUser(body);
    // This flag ends each record of the room's list. Left unread, it would be taken for the start
    // of the next user.
    user->isViewResult = body.readBoolean();
    return user;
}

struct pkOP_GAME_JOIN_COMEON : Received<OP_GAME_JOIN_COMEON> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // Stored before the lobby is told, so that the number is already there when the lobby
        // follows into the room.
        MyInfo::getInstance().roomNum = body.readShort();
        if (auto* lobby = present<LobbyListener>()) lobby->gameJoinFollow();
    }
};

struct pkOP_GAME_JOIN_ERR : Received<OP_GAME_JOIN_ERR> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int iErrorCode = body.readShort();
        // A room that is shown has no page beneath it to fall back on.
        const bool isShown = present<RoomListener>() != nullptr;
        // A room that is registered but not yet the present scene is told at once. One that is
        // shown stays until the popup below is answered, and then gives way to the main page.
        if (const auto& room = CommunicationManager::getInstance().wrs; room && !isShown) room->joinRefused();
        MyInfo::getInstance().gameWithFriend = 0;

        const bool offersCharge = iErrorCode == kNoEnergy;
        // The listener holds copies of both flags, so it does not depend on this call still
        // running, and it goes by the scene as it was when the message came. With code 2036, YES
        // opens the energy tab; any other answer leads to the main page if a room was shown, and
        // otherwise to nothing more.
        askMessage(iErrorCode, offersCharge ? PopUp::CHARGE : PopUp::DEFAULT, [=](PopUp::Answer answer) {
            if (offersCharge && answer == PopUp::YES) {
                navigator().openChargePage(ChargeTab::Energy);
            } else if (isShown) {
                navigator().openMainPage();
            }
        });
    }
};

struct pkOP_GAME_LEAVE_RES : Received<OP_GAME_LEAVE_RES> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int iLeaveCode = body.readShort();
        MyInfo& me = MyInfo::getInstance();
        me.isChangeTankStatus = false;
        me.gameWithFriend = 0;

        // What the code means depends on the scene. In a match 0 leaves, 2047 calls setLeaveCode
        // and then leaveRefused, and any other code calls leaveRefused alone. The result screen is
        // handed the code to judge for itself, and the waiting room goes to the main page whatever
        // the code is.
        if (auto* match = present<MatchListener>()) {
            if (iLeaveCode == 0) return match->gameLayerListener().leaveGame();
            if (iLeaveCode == kPartnerLeft) match->gameLayerListener().setLeaveCode();
            match->hudListener().leaveRefused();
        } else if (auto* result = present<ResultListener>()) {
            result->leaveGame(iLeaveCode);
        } else if (present<RoomListener>()) {
            me.resultInfo.reset();
            navigator().openMainPage();
        }
    }
};

struct pkOP_GAME_LEAVE_SND : Received<OP_GAME_LEAVE_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int wid = body.readInt();
        if (auto* room = present<RoomListener>()) room->leaveGameUser(wid);
        if (auto* result = present<ResultListener>()) result->leaveUser();
    }
};

struct pkOP_GAME_ROOM_INFO_SND : Received<OP_GAME_ROOM_INFO_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int mapID = body.readShort();
        const auto users = readList(body.readByte(), body, readRoomMember);
        MyInfo& me = MyInfo::getInstance();
        for (const auto& user : users) {
            // The list includes the player, and this copies the league type found there into
            // MyInfo. Without an own entry the old value stays.
            if (user->wid == me.wid) me.leagueType = user->leagueType;
        }
        // Taken from the manager and not from the present scene, so a room that is still being
        // opened gets its users too. The reference is weak and is tested again before setMap,
        // because roomInfo may have ended the room.
        const WeakRef<RoomListener> room = CommunicationManager::getInstance().wrs;
        if (room) room->roomInfo(users);
        if (room) room->setMap(mapID);
    }
};

struct pkOP_ENTER_USER_INFO_SND : Received<OP_ENTER_USER_INFO_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // The record is read and its models are resolved even if no room is there to take the
        // user, so a bad record throws in either case.
        const auto user = readUser(body);
        if (auto* room = present<RoomListener>()) room->addUser(user);
    }
};

struct pkOP_MATCHING_COUNTER_SND : Received<OP_MATCHING_COUNTER_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int counter = body.readShort();
        if (auto* room = present<RoomListener>()) room->machingCount(counter);
    }
};

struct pkOP_SELECTED_MAP_SND : Received<OP_SELECTED_MAP_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int mapID = body.readShort();
        if (auto* room = present<RoomListener>()) room->setMap(mapID);
    }
};

}  // namespace

void addRoomPackets(PacketSelecter& selecter) {
    selecter.add<pkOP_GAME_JOIN_COMEON, pkOP_GAME_JOIN_ERR, pkOP_GAME_LEAVE_RES, pkOP_GAME_LEAVE_SND,
                 pkOP_GAME_ROOM_INFO_SND, pkOP_ENTER_USER_INFO_SND, pkOP_MATCHING_COUNTER_SND,
                 pkOP_SELECTED_MAP_SND>();
}

}  // namespace brakkon
