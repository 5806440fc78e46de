/*
 * Feeds server messages through the link and checks what each one changes: the calls noted by the
 * scene on show, the player's record, the packets sent in reply and the count of dropped ones.
 * Tables of messages are run whole and with the last byte cut off, because a message must be read
 * in full before it has any effect. The later tests follow exchanges that depend on an order, such
 * as entering a room or finding a friend.
 */
#include "Scenes.h"
#include "Wire.h"
#include "data/WeaponList.h"
#include "engine/download/Storage.h"
#include "net/PacketCipher.h"
#include "platform/Loop.h"
#include "web/Web.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// One row of a table: a message and the exact text the scene should note. An empty text means that
// the scene is not called, though the message is still accepted.
struct Message {
    int opcode;
    // Hex of the body without the opcode, low byte first, so 2a00 is 42 and a0860100 is 100000.
    std::string payload;
    std::string heard;
};

struct Receiving : WireTest {
    // Each message has its effect on that scene, none on another, and is dropped if its last byte is missing.
    template <class Scene>
    void expectEffects(const std::vector<Message>& messages) {
        for (const auto& [opcode, payload, heard] : messages) {
            SCOPED_TRACE(opcode);
            // The list of dropped packets grows through the whole loop, so each row compares with
            // its own starting count.
            const std::size_t dropped = droppedPackets().size();
            const NotingScene& other = show<NotingScene>();
            receive(opcode, payload);
            EXPECT_EQ(other.heard, "");

            const Scene& scene = show<Scene>();
            receive(opcode, payload);
            EXPECT_EQ(scene.heard, heard);
            EXPECT_EQ(droppedPackets().size(), dropped);

            if (payload.empty()) continue;
            // Two hex digits are one byte: 0000 becomes 00, half of the field it should fill.
            receive(opcode, payload.substr(0, payload.size() - 2));
            EXPECT_EQ(droppedPackets().size(), dropped + 1);
        }
    }
};

TEST_F(Receiving, TheLobbysMessages) {
    // Names are sent in CP949 with their length in bytes but kept to eight characters. The 11
    // bytes in 2137 hold two Korean syllables of two bytes each and seven digits, of which six
    // remain.
    expectEffects<FakeLobby>({
        {2105, "0000", "loginMessage"},
        {2131, "0200 01000000 0200 03000000 04000000 05000000 0000 07000000 08000000",
         "getFriendPositionAll [{1 2 3 4} {5 0 7 8}]"},
        {2136, "07000000 01", "gameJoin"},
        {2136, "07000000 06", "friendWithRes 6"},
        {2137, "07000000 0b b0a1 8c63 31323334353637", "friendInvite 7 가똠123456"},
        {2201, "2a00", "gameJoinFollow"},
        {2295, "0400 0000 00000000", ""},
        {2296, "0100 0200 0300 04000000", ""},
        {2605, "a0860100", "updateGameMoney 100000"},
        {2620, "02 b0a1 64000000 c8000000", "eventTime 가 100 200"},
        {2651, "02 e8030000 0f000000", "eventRaceInfo 2 1000 15"},
        {2660, "01 03 10270000 f401 07000000 0900", "leagueInfo {1 3 10000 500 7}"},
        {2666, "00 0100 07000000 0139 0141 026f75 0100 0200 0300 0400 05000000 0600",
         "leagueRank [{7 9 A ou 1 2 3 4 5 6 0}]"},
    });
    // The last two bytes of 2660 go to the player's record and not to the scene: 0900 is 9.
    EXPECT_EQ(me.winContinuity, 9);
}

TEST_F(Receiving, TheMatchsMessages) {
    // 2383 gives its buff by number, 1000 being 16, and the scene gets the name. For the number
    // ff7f nothing is heard, yet the packet is not dropped.
    const std::string buff = WeaponList::getInstance().getExWeapon(16, "")->name;
    const std::string track = "0b000000 10000000 20000000 2d00 8200";
    // A result code other than 0 can end a message early: 2386 with 0100 is complete in two bytes
    // and starts nothing. Values may be scaled on the way: the wind fdff is -3 and is heard as
    // -30. A list may become several calls, as the two entries of 2380 do, or be handed on in one,
    // as in 2360.
    expectEffects<FakeMatch>({
        {2211, "0000", "leaveGame"},
        {2211, "ff07", "setLeaveCode; leaveRefused"},
        {2295, "0400 0000 00000000", "setEnergy 4"},
        {2302, "", ""},
        {2310, "01 10000000 20000000 6400 c800 fdff 0500 01 00 30000000 40000000 0100 0200",
         "setWind -30; setSuddenCounter 5; correct [{1 16 32 100 200} {0 48 64 1 2}]; changeTurn 1"},
        {2315, "02 0f00", "setTime 2 15"},
        {2316, "3c00", "setPoint 60"},
        {2331, "0900 01 10000000 20000000", "moveError 1 16 32"},
        {2332, "01 10000000 20000000 02", "move 1 16 32 2"},
        {2336, "0700 0000 0800", "hud.setEnergy 8"},
        {2336, "0900 0100", ""},
        {2337, "03 1800", "useItem 3 24"},
        {2341, "", ""},
        {2342,
         "01 0200 0300 04000000 05000000 01" + track +
             "02 0b000000 30000000 40000000 0000 3c00 2800 0b000000 01000000 02000000 0400 3c00 ffff",
         "shoot {1 2 3 4 5 [{11 16 32 45 130}] [{11 0 0 48 64 0 60 40} {11 0 0 1 2 4 0 0}]}"},
        {2345, "01 09000000 0200 01" + track + "01 0b000000 30000000 40000000 0100 3c00 2800",
         "setExtraFire {1 9 2 [{11 16 32 45 130}] [{11 0 0 48 64 1 60 40}]}"},
        {2346, "01 09000000 01 0c000000 01000000 02000000 03000000 04000000 0000 0500 0600",
         "setCarpetFire {1 9 [{12 1 2 3 4 0 5 6}]}"},
        {2347, "01 02000000 0300 0400 05000000 06000000 0700", "setMineInfo {1 2 3 4 5 6 7}"},
        {2349, "", ""},
        {2350, "0900 0000 01 01000000 02000000 03000000 04000000 05000000 0600 0700",
         "objectAction {9 1 2 3 4 5 6 7}"},
        {2351, "", ""},
        {2356, "0100", ""},
        {2357, "01 02000000 0300 04000000 05000000 06000000 0700 0800",
         "explosionMine {1 2 3 4 5 6 7 8 0 0}"},
        {2360, "01 01 02 0b000000 6400 0500 04 c800 01 03 01 10000000 20000000 01",
         "setDamage {1 [{0 2 11 0 100 5 4 200}] [{3 1 16 32}] true}"},
        {2360, "01 01 02 0b000000 6400 0500 04 c800 00 02",
         "setDamage {1 [{0 2 11 0 100 5 4 200}] [] false}"},
        {2360, "01 00 00 01", ""},
        {2361, "0100 02 03000000 04 0500 0600 0700", "setExtraDamage {1 2 3 4 5 6 0 7}"},
        {2362, "02 01 03", "setDistroy [1 3]"},
        {2363, "02", "setBunji 2"},
        {2365, "01 02000000 03000000 04 0500 0600 0700 0800", "setCoin {1 2 3 4 [5 6 7 8]}"},
        {2375, "", ""},
        {2380, "00 02 01 3200 0000 9600 03 0a00 0000 1400", "hpRepair 1 50 150; hpRepair 3 10 20"},
        {2381, "01 02000000 03000000 04000000 05000000 06000000 02 00 02", "teleport {1 2 3 4 5 6 [0 2]}"},
        {2382, "01 02000000 0300 0400 02 00 6300 02 6300", "drain {1 2 3 4 [0 2]}"},
        {2383, "01 02 03000000 01 1000", "addBuff {2 3 1 " + buff + "}"},
        {2383, "00 02 03000000 01 1000", "addRemoveBuff {2 3 1 " + buff + "}"},
        {2383, "01 02 03000000 01 ff7f", ""},
        {2386, "0000 0500 0a00 e8030000", "chargeEnergy 5 10 1000"},
        {2386, "0100", ""},
        {2391, "e9030000 0a00", "showEmoticon 1001 10"},
    });
    // Item 7 of 2336 is recorded for both whole deliveries, the one to the other scene and the one
    // to the match. The cut delivery adds nothing, nor does item 9, whose code is 1.
    EXPECT_THAT(me.useItem, ElementsAre("7", "7"));
}

TEST_F(Receiving, TheMessagesAroundAMatch) {
    expectEffects<FakeRoom>({
        {2212, "07000000", "leaveGameUser 7"},
        {2290, "0300", "machingCount 3"},
        {2291, "0a00", "setMap 10"},
    });
    expectEffects<FakeResult>({
        {2211, "ff07", "leaveGame 2047"},
        {2212, "07000000", "leaveUser"},
        {2295, "0400 0000 00000000", "setEnergy 4"},
        {2411, "07000000", ""},
        {2411, "e9030000", ""},
        {2631, "0000 5000 01 0500", "buyItem 80 1 5 "},
        {2631, "b514", "buyItem 0 0 0 5301"},
        {2653, "0000 02 e8030000 0f000000", "eventRank 0 2 1000 15"},
        {2653, "0900", "eventRank 9 0 0 0"},
    });
    // A refused purchase carries only its code, b514 or 5301, and the other values are heard as 0.
    expectEffects<FakeVersus>(
        {{2631, "0000 5000 01 0500", "buyItem 80 1 5 "}, {2631, "b514", "buyItem 0 0 0 5301"}});
    EXPECT_THAT(screens.opened, ElementsAre("rematch room"));
}

// Builds the hex of one tank in a game start, beginning with its index. Towards the end stand four
// pairs of weapon number and energy, the first with the energy passed in, then the position 16,
// 32, the way 2 and the maxHP 1000. By default the model is 10 and the energy 3.
std::string tankRecord(const std::string& index, const std::string& model = "0a00",
                       const std::string& energy = "0300") {
    return index + "e9030000 01" + model + "0400 0500 0000 00000000 d007 00000000" + "0100" + energy +
           "0000 0900 ff7f 0900 0c00 0400" + "10000000 20000000 02 e803";
}

// The tanks are passed in with their count byte in front. Map 10 stands before them and the game
// energy 7 after them; a caller may append the charge price.
std::string gameStart(const std::string& tanks) {
    return "0a00 0000" + tanks + "0700";
}

// A game start needs two tanks with the indexes 0 and 1 and with known models. So a single tank, 0
// twice, 0 with 2, 0 with ff, and the model e703, which is 999, are refused.
TEST_F(Receiving, WhatCannotBeSoundIsDropped) {
    const std::string shotHead = "01 0200 0300 04000000 05000000";
    // The other rows fail by their values or counts: a count or length with too little behind it,
    // a shot whose two lists are both empty, and fields of ffff or 0080, which are negative as
    // signed 16-bit numbers.
    const std::pair<int, std::string> cases[] = {
        {2131, "ffff"},
        {2137, "07000000 80"},
        {2342, shotHead + "00 00"},
        {2342, shotHead + "01 0b000000 10000000 20000000 2d00 8200 ff"},
        {2346, "01 09000000 01 0c000000 01000000 02000000 03000000 04000000 0000 ffff 0600"},
        {2350, "0900 0000 01 01000000 02000000 03000000 04000000 05000000 0600 0080"},
        {2357, "01 02000000 0300 04000000 05000000 06000000 ffff 0800"},
        {2365, "01 02000000 03000000 04 0500 ffff 0700 0800"},
        {2380, "00 ff"},
        {2300, gameStart("01" + tankRecord("00"))},
        {2300, gameStart("02" + tankRecord("00") + tankRecord("00"))},
        {2300, gameStart("02" + tankRecord("00") + tankRecord("02"))},
        {2300, gameStart("02" + tankRecord("00") + tankRecord("ff"))},
        {2300, gameStart("02" + tankRecord("00") + tankRecord("01", "e703"))},
    };
    for (const auto& [opcode, payload] : cases) {
        const std::size_t dropped = droppedPackets().size();
        receive(opcode, payload);
        EXPECT_EQ(droppedPackets().size(), dropped + 1) << opcode << ' ' << payload;
    }
}

enum class On { Lobby, Versus, Room, Match, Result };

struct CutMessage {
    int opcode;
    std::string payload;
    // Where the whole message has its effect.
    On scene;
};

// What the messages write besides calling the scene. The values before each message are ones that the
// message would change.
auto records() {
    MyInfo& me = MyInfo::getInstance();
    WeaponList& weapons = WeaponList::getInstance();
    // The tuple holds copies, so later changes cannot alter a snapshot. The result record is
    // compared by address, and of the key only whether there is one.
    return std::tuple(me.leagueType, me.isChangeTankStatus, me.isPopupReview, me.otp, me.channelID,
                      me.isChannelMove, me.isChannelOut, me.gameWithFriend, me.roomNum, me.buffArray,
                      me.gameEnergy, me.chargeCoin, me.useItem, me.winContinuity, me.resultInfo.get(),
                      web().GameResultFlag, weapons.getExWeapon(1, "")->energy,
                      weapons.getExWeapon(12, "Earth")->energy,
                      PacketCipher::getInstance().szEternityKey.has_value());
}

void primeRecords() {
    MyInfo& me = MyInfo::getInstance();
    me.leagueType = 1;
    me.isChangeTankStatus = true;
    me.isPopupReview = false;
    me.gameWithFriend = 9;
    me.resultInfo = std::make_shared<ResultInfo>();
    web().GameResultFlag = "lose";
    WeaponList& weapons = WeaponList::getInstance();
    // A game start writes energies into the weapon entries that the tanks share. The one in the
    // table sends 6 for weapon 1 and 4 for weapon 12, so 99 makes an early write visible.
    weapons.getExWeapon(1, "")->energy = 99;
    weapons.getExWeapon(12, "Earth")->energy = 99;
}

struct CuttingReceiving : Receiving {
    NotingScene& showOn(On on) {
        switch (on) {
            case On::Lobby:
                return show<FakeLobby>();
            case On::Versus:
                return show<FakeVersus>();
            case On::Match:
                return show<FakeMatch>();
            case On::Result:
                return show<FakeResult>();
            case On::Room:
                break;
        }
        FakeRoom& room = show<FakeRoom>();
        // Messages about a room go to the room the link points to, whether it is on show or not,
        // so showing it is not enough.
        link.wrs = &room;
        return room;
    }
};

TEST_F(CuttingReceiving, AMessageWithoutItsLastByteChangesNoRecordAndNoScene) {
    // One member of a room: 0a is the length of the ten-digit name, 02 that of the picture text,
    // and the tank numbers follow.
    const auto user = [](const std::string& wid) {
        return wid +
               "0a 30313233343536373839 02 7861 0200 03 0a00 0400 0500 0f27 0700 6400 0000 0000 0000 0000";
    };
    const std::string track = "0b000000 10000000 20000000 2d00 8200";
    // One action of 2350, sent twice below. The cut falls into the second, and the first, though
    // complete, must not take effect alone.
    const std::string action = "01000000 02000000 03000000 04000000 05000000 0600 0700";
    // The messages without a body are left out: 2109, 2120, 2121, 2302, 2341, 2349, 2351, 2375 and 2610.
    const CutMessage messages[] = {
        {2052, "01 0200 03000000", On::Lobby},
        {2105, "0000", On::Lobby},
        {2112, "0200 e407", On::Lobby},
        {2131, "0200 01000000 0200 03000000 04000000 05000000 0000 07000000 08000000", On::Lobby},
        {2133, "07000000 0200 00", On::Lobby},
        {2136, "07000000 01", On::Lobby},
        {2137, "07000000 0b b0a1 8c63 31323334353637", On::Lobby},
        {2201, "2a00", On::Lobby},
        {2295, "0400 0000 00000000", On::Result},
        {2296, "0100 0200 0300 04000000", On::Match},
        {2605, "a0860100", On::Lobby},
        {2620, "02 b0a1 64000000 c8000000", On::Lobby},
        {2651, "02 e8030000 0f000000", On::Lobby},
        {2653, "0000 02 e8030000 0f000000", On::Result},
        {2660, "01 03 10270000 f401 07000000 0900", On::Lobby},
        {2666, "00 0100 07000000 0139 0141 026f75 0100 0200 0300 0400 05000000 0600", On::Lobby},
        {2205, "f407", On::Room},
        {2211, "0000", On::Room},
        {2212, "07000000", On::Room},
        {2250, "0a00 02" + user("e9030000") + "01" + user("07000000") + "00", On::Room},
        {2260, user("08000000"), On::Room},
        {2290, "0300", On::Room},
        {2291, "0a00", On::Room},
        {2300, gameStart("02" + tankRecord("01", "6400") + tankRecord("00", "0a00", "0600")) + "f401",
         On::Room},
        {2310, "01 10000000 20000000 6400 c800 fdff 0500 01 00 30000000 40000000 0100 0200", On::Match},
        {2315, "02 0f00", On::Match},
        {2316, "3c00", On::Match},
        {2331, "0900 01 10000000 20000000", On::Match},
        {2332, "01 10000000 20000000 02", On::Match},
        {2336, "0700 0000 0800", On::Match},
        {2337, "03 1800", On::Match},
        {2386, "0000 0500 0a00 e8030000", On::Match},
        {2391, "e9030000 0a00", On::Match},
        {2342, "01 0200 0300 04000000 05000000 01" + track + "01 0b000000 30000000 40000000 0000 3c00 2800",
         On::Match},
        {2345, "01 09000000 0200 01" + track + "01 0b000000 30000000 40000000 0100 3c00 2800", On::Match},
        {2346, "01 09000000 01 0c000000 01000000 02000000 03000000 04000000 0000 0500 0600", On::Match},
        {2347, "01 02000000 0300 0400 05000000 06000000 0700", On::Match},
        {2350, "0900 0000 02" + action + action, On::Match},
        {2356, "0100", On::Match},
        {2357, "01 02000000 0300 04000000 05000000 06000000 0700 0800", On::Match},
        {2360, "01 01 02 0b000000 6400 0500 04 c800 01 03 01 10000000 20000000 01", On::Match},
        {2361, "0100 02 03000000 04 0500 0600 0700", On::Match},
        {2362, "02 01 03", On::Match},
        {2363, "02", On::Match},
        {2365, "01 02000000 03000000 04 0500 0600 0700 0800", On::Match},
        {2380, "00 02 01 3200 0000 9600 03 0a00 0000 1400", On::Match},
        {2381, "01 02000000 03000000 04000000 05000000 06000000 02 00 02", On::Match},
        {2382, "01 02000000 0300 0400 02 00 6300 02 6300", On::Match},
        {2383, "01 02 03000000 01 1000", On::Match},
        {2400,
         "e9030000 01 07000000 02 01 0300 0400 05000000 0600 0700 0800 0900 0a000000 0b000000 0c00 0d00 "
         "01 01 04 0e000000",
         On::Match},
        {2411, "e9030000", On::Result},
        {2631, "0000 5000 01 0500", On::Versus},
        // A key of another length is no error: the link stays unciphered. So it comes last.
        {2046, "000102030405060708090a0b0c0d0e0f10111213", On::Lobby},
    };
    for (const auto& [opcode, payload, on] : messages) {
        SCOPED_TRACE(opcode);
        const NotingScene& scene = showOn(on);
        // The order is scene, starting values, snapshot: whatever showing the scene changes is
        // then not taken for an effect of the message.
        primeRecords();
        const auto before = records();
        const std::size_t dropped = droppedPackets().size();
        const std::size_t scenes = view->getScenes().size();
        const std::size_t opened = screens.opened.size();

        receive(opcode, payload.substr(0, payload.size() - 2));
        EXPECT_EQ(scene.heard, "");
        EXPECT_EQ(records(), before);
        EXPECT_EQ(view->getScenes().size(), scenes);
        EXPECT_EQ(screens.opened.size(), opened);
        // The 19 bytes left of the key are not counted as dropped, and the whole key is not sent
        // either, so the link stays plain to the end.
        if (opcode == 2046) continue;
        EXPECT_EQ(droppedPackets().size(), dropped + 1);
        // Sending it whole proves that only the missing byte was at fault.
        receive(opcode, payload);
        EXPECT_EQ(droppedPackets().size(), dropped + 1) << "whole, it is taken";
    }
}

TEST_F(Receiving, AGameStartOrdersItsTanksAndMayLeaveOutTheChargePrice) {
    const FakeRoom& room = show<FakeRoom>();
    // The tank with index 1 is sent first, so finding model 100 in second place shows that the
    // room gets the tanks by index and not as they came.
    const std::string start = gameStart("02" + tankRecord("01", "6400") + tankRecord("00", "0a00", "0600"));
    receive(2300, start);
    EXPECT_EQ(me.chargeCoin, 2000);
    receive(2300, start + "f401");
    EXPECT_EQ(me.chargeCoin, 500);
    EXPECT_EQ(me.gameEnergy, 7);

    EXPECT_THAT(room.heard, testing::StartsWith("machingCount 0; gameStart 10"));
    ASSERT_THAT(room.tanks, SizeIs(2));
    EXPECT_EQ(room.tanks[1]->td()->id, 100);
    const TankInfo& tank = *room.tanks[0];
    // The unary plus turns the bool into an int, as the vector takes only one element type.
    EXPECT_EQ(describe(std::vector{tank.ownerWid, +tank.isSubTank, tank.tankAttackLevel, tank.tankHPLevel,
                                   tank.way, tank.maxHP}),
              "[1001 1 4 5 2 1000]");
    EXPECT_EQ(tank.startPosition, (Point{16, 32}));
    EXPECT_TRUE(tank.dd && !tank.sd);
    WeaponList& weapons = WeaponList::getInstance();
    // The weapon numbers sent are 1, 0, 32767 and 12. The middle two leave their slots empty
    // instead of letting 12 move forward.
    EXPECT_THAT(tank.exwd,
                ElementsAre(weapons.getExWeapon(1, ""), nullptr, nullptr, weapons.getExWeapon(12, "Earth")));
    // Both tanks share this weapon entry. The record of index 1 sent 3, and that of index 0, later
    // in the message, sent 6.
    EXPECT_EQ(tank.exwd[0]->energy, 6);
}

TEST_F(Receiving, ARoomHearsOfItsMembersBeforeItIsShown) {
    const auto user = [](const std::string& wid, const std::string& profile) {
        return wid + "0a 30313233343536373839" + profile +
               "0200 03 0a00 0400 0500 0f27 0700 6400 0000 0000 0000 0000";
    };
    me.profile_image_url = "mine";
    const auto room = make<FakeRoom>();
    // The list of members comes while the room is not yet on show, so the link has to know the
    // room beforehand.
    link.wrs = room;
    receive(2250, "0a00 02" + user("e9030000", "02 7861") + "01" + user("07000000", "02 4f62") + "00");
    view->changeScene(room);
    receive(2260, user("08000000", "02 7863"));

    std::vector<std::string> photos;
    for (const auto& member : room->users)
        photos.push_back(describe(member->isViewImage) + member->profile_image_url);
    // The first letter of the picture text is a switch: Ob shows b, xc does not show c. The
    // player's own entry, 1001, came with xa and is still shown, with the picture from the
    // player's record.
    EXPECT_THAT(photos, ElementsAre("truemine", "trueb", "falsec"));
    EXPECT_EQ(room->heard, "setMap 10");
    EXPECT_EQ(me.leagueType, 3);
    EXPECT_EQ(room->users[1]->nickname, "01234567");
    EXPECT_THAT(room->users[1]->tankInfo.td()->sprName, testing::EndsWith("_5.spr"));
    EXPECT_EQ(room->users[1]->subTankInfo.tankID, 100);
}

TEST_F(Receiving, ARefusedJoinEndsTheRoomAndNeverStrandsThePlayer) {
    const auto joining = make<FakeRoom>();
    link.wrs = joining;
    me.gameWithFriend = 7;
    receive(2205, "f407");
    EXPECT_TRUE(joining->isDisposed());
    EXPECT_EQ(me.gameWithFriend, 0);
    tapText("탄 구매하러가기");

    // The first refusal, 2036, meets a room that is not on show and leads to buying energy; the
    // second, 2041, meets one on show and leads to the main page.
    link.wrs = &show<FakeRoom>();
    receive(2205, "f907");
    saveScreen("popup-long-message");
    tapText("확인");
    EXPECT_THAT(screens.opened, ElementsAre("charge energy", "main"));
}

TEST_F(Receiving, AResultFillsItsRecord) {
    const FakeMatch& match = show<FakeMatch>();
    // The message starts with the winner's id, and e9030000 is 1001, the player's own, hence the
    // win below.
    receive(2400,
            "e9030000 01 07000000 02 01 0300 0400 05000000 0600 0700 0800 0900 0a000000 0b000000 0c00 0d00 "
            "01 01 04 0e000000");
    ASSERT_TRUE(match.lastResult);
    const ResultInfo& r = *match.lastResult;
    // The run from 3 to 13 repeats no value, so two of these fields swapped in reading would show.
    EXPECT_EQ(describe(std::vector{r.winnerLeagueType, r.loserWid, r.loserLeagueType, +r.isDoubleCoinEvent,
                                   r.playGetCoin, r.playBonusCoin, r.hasCoin, r.brakkPoint,
                                   r.winContinuityCount, r.winContinuityPoint, r.levelBonus, r.prevGameScore,
                                   r.gameScore, r.accumulateWinCount, r.rewardCoin, r.withFriend,
                                   r.eventRaceRankRace, r.evventRaceRankRegScore}),
              "[1 7 2 1 3 4 5 6 7 8 9 10 11 12 13 1 4 14]");
    EXPECT_TRUE(me.isPopupReview);
    EXPECT_EQ(web().GameResultFlag, "win");
}

TEST_F(Receiving, OnlyAFriendWhoCanBeMetIsRemembered) {
    const FakeLobby& lobby = show<FakeLobby>();
    // The first answer fails by its last byte of 1, the second by the 0 where the other has 2.
    for (const char* unreachable : {"07000000 0200 01", "07000000 0000 00"}) {
        receive(2133, unreachable);
        EXPECT_EQ(me.gameWithFriend, 0);
    }
    EXPECT_THAT(session->sent, IsEmpty());

    receive(2133, "07000000 0200 00");
    receive(2112, "0200 0100");
    receive(2112, "0200 e407");
    EXPECT_EQ(lobby.heard, "friendPosRes 2; friendPosRes 3; friendPosRes 1");
    // 2111 carries the 2 of the good 2133 answer and 2135 the id 7 from that same answer, so the
    // friend has to be kept between the two packets.
    EXPECT_THAT(session->sent, ElementsAre(plainFrame(2111, "0200"), plainFrame(2135, "07000000")));

    show<FakeVersus>();
    receive(2136, "07000000 00");
    EXPECT_EQ(me.gameWithFriend, 0) << "a refusal counts even after the player has left the main page";
}

TEST_F(Receiving, TheLinksOwnMessages) {
    show<FakeMatch>();
    receive(2610);
    EXPECT_TRUE(me.isChannelOut);
    receive(2052, "01 0200 03000000");
    EXPECT_THAT(session->sent, ElementsAre(plainFrame(2051, "0100 02000000")));

    // Settling before the clock moves again sends each beat on its own. The reply above takes
    // place 0 in the list, so place n holds beat n: the count is 1000 at place 1000 and starts
    // over with 0 at 1001.
    for (int i = 0; i < 1002; ++i, settle()) clock().advance(20s);
    EXPECT_EQ(session->sent.at(1000), plainFrame(2120, "e9030000 e803"));
    EXPECT_EQ(session->sent.at(1001), plainFrame(2120, "e9030000 0000"));

    receive(2109);
    tapSprite("btn_close");
    EXPECT_EQ(platform().loop().exitCode(), 0);
}

// The view leaves the game first when the game shuts down, and what goes after it may still report something.
// Whatever would be answered on the view's behalf is then not asked at all.
TEST_F(Receiving, NothingIsAskedOnceTheViewHasGone) {
    show<FakeRoom>();
    view->dispose();
    // With a view, 2109 brings a box whose button ends the loop, and 2041 one that leads to the
    // main page. Here neither may add a scene or set an exit code.
    receive(2109);
    receive(2205, "f907");
    // A broken stream counts as a lost connection.
    receiveBytes(hex("fefcfb 0200 4908 fbfdfe"));
    CommunicationManager::reportLostConnection();
    storage::reportInaccessible();
    EXPECT_THAT(view->getScenes(), IsEmpty());
    EXPECT_FALSE(platform().loop().exitCode());
}

}  // namespace
}  // namespace brakkon::test
