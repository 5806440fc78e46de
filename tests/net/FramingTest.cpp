/*
 * Checks the layer between raw bytes and messages: ciphering a packet, cutting the stream into
 * frames, and deciding whether a bad frame is merely skipped or ends the connection. Streams are
 * built as hex, fed in, and judged by what the scene heard and whether the link survived.
 */
#include "Scenes.h"
#include "Wire.h"
#include "data/MessageList.h"
#include "engine/Debug.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Framing = WireTest;

// The first half is stored reversed and the second as it is, so the key is 18 27 36 45 54 63 72 81.
constexpr const char* kKeyAnswer = "0102 0102030405060708 0305 1020304050607080";

// With the seed 0x1100 and the multiplier 3, the state's second bytes are 11 33 99 cb 61 23 69 3b b1 13 39.
TEST(Cipher, MatchesAKeystreamWorkedOutByHand) {
    const ViewHarness game(
        {.settings = {.cipherSeed = 0x1100, .cipherMultiplier = 3, .cipherLengthFactor = 5}});
    const auto applyKey = [](const std::string& payload) {
        ExByteArray answer(hex(payload));
        ExByteArray::setKey(answer);
    };
    const PkOP_CERTIFICATION_REQ request(1, 2, true);
    const Bytes plain = plainFrame(2104, "01000000 02000000 01");

    // One byte more than the twenty of a key answer, so no key is taken and packets stay plain.
    applyKey(std::string(kKeyAnswer) + "00");
    EXPECT_EQ(bytesOf(request.getPacket()), plain);

    applyKey(kKeyAnswer);
    // Each byte is xored with a key byte, with the body length 11 times the factor 5, which is
    // 0x37, and with a state byte. The first is 38 ^ 18 ^ 37 ^ 11 = 06, all in hex; the ninth
    // starts the key again at 18.
    const std::string body = "06 2b 99 b9 02 77 2e 8d 9e 03 39";
    EXPECT_EQ(bytesOf(request.getPacket()), hex("fefcfa 0b00" + body + "fbfdfe"));
    ExByteArray received(hex(body));
    received.decode();
    EXPECT_EQ(bytesOf(received), hex("3808 01000000 02000000 01"));
    // The key request goes out plain even while a key is in force.
    EXPECT_EQ(bytesOf(PkOP_ENCRYPT_KEY_REQ().getPacket()), hex("fefcfa 0800 fd07 05312e302e30 fbfdfe"));

    ExByteArray::clear();
    EXPECT_EQ(bytesOf(request.getPacket()), plain);
}

TEST_F(Framing, FramesAreTheSameHoweverTheStreamIsCut) {
    const Bytes stream = plainFrame(2605, "01000000") + plainFrame(2121) + plainFrame(2605, "02000000");
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        FakeLobby& lobby = show<FakeLobby>();
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            const ByteView part = ByteView(stream).subspan(at, std::min(piece, stream.size() - at));
            // A 2605 frame takes 3 + 2 + 2 + 4 + 3 = 14 bytes, and at counts the bytes already
            // delivered.
            EXPECT_EQ(lobby.heard.empty(), at < 14) << "nothing is dispatched before its last byte";
            receiveBytes({part.begin(), part.end()});
        }
        EXPECT_EQ(lobby.heard, "updateGameMoney 1; updateGameMoney 2") << piece;
    }
}

TEST_F(Framing, AFrameThatFailsIsDroppedAndTheNextIsTaken) {
    FakeLobby& lobby = show<FakeLobby>();
    Debug::start(platform().stage(), "CONSOLE");
    testing::internal::CaptureStderr();
    receiveBytes(plainFrame(2108) + hex("fefcfa 0000 fbfdfe") + hex("fefcfa 0100 2d fbfdfe") +
                 plainFrame(2605, "01") + plainFrame(2120) + plainFrame(2605, "07000000"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("패킷에러 2108"));
    EXPECT_THAT(log, testing::Not(HasSubstr("MONEY_BALANCE"))) << "the coin balance is not logged by name";
    // The four are 2108, the two bodies too short for an opcode, and the 2605 with one of its four
    // bytes. 2120 needs no body and passes.
    EXPECT_THAT(droppedPackets(), SizeIs(4));
    EXPECT_EQ(lobby.heard, "updateGameMoney 7");
    EXPECT_TRUE(link.isConnected());
}

TEST_F(Framing, ABrokenStreamCountsAsClosedByTheServer) {
    // A wrong byte in the head marker, one in the tail marker, and a length of 0x8000. The good
    // 2316 frame behind each must not reach the match.
    for (const char* broken :
         {"fefcfb 0200 4908 fbfdfe", "fefcfa 0200 4908 fbfdff", "fefcfa 0080 4908 fbfdfe"}) {
        const auto connection = make<RecordingSession>();
        FakeMatch& match = show<FakeMatch>();
        me.isChannelOut = true;
        screens.opened.clear();

        make<ZoHandler>()->messageReceived(*connection, ExByteArray(hex(broken) + plainFrame(2316, "0100")));
        EXPECT_FALSE(connection->isConnected()) << broken;
        EXPECT_FALSE(me.isChannelOut);
        EXPECT_EQ(match.heard, "");
        tapText(MessageList::getInstance().getMessage(10004));
        tapText("확인");
        EXPECT_THAT(screens.opened, ElementsAre("main"));
    }
}

TEST_F(Framing, NothingIsTakenBehindAFrameThatEndsTheSession) {
    FakeLobby& lobby = show<FakeLobby>();
    // de07 is 2014, the number of the text shown; the money frame that came with it is lost with
    // the session.
    receiveBytes(plainFrame(2105, "de07") + plainFrame(2605, "07000000"));
    step();
    EXPECT_TRUE(findText(MessageList::getInstance().getMessage(2014)));
    EXPECT_EQ(lobby.heard, "");

    link.send(pkGAME_TURN_FIN());
    EXPECT_THAT(session->sent, IsEmpty());
}

}  // namespace
}  // namespace brakkon::test
