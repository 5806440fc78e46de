// Bytes written out by hand, and a connection that has no socket.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "data/MyInfo.h"
#include "net/CommunicationManager.h"
#include "net/ZoHandler.h"
#include "support/PageHarness.h"

namespace brakkon::test {

// "fe fc 0200": blanks are only for the eye.
inline Bytes hex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    // Takes two digits at a time, so "0a00" gives 0x0a and 0x00. A lone last digit becomes a byte
    // of its own.
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

inline Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Wraps a payload as marker, length, opcode, payload, end marker. The length counts the two opcode
// bytes as well: opcode 2111 with "0200" gives fefcfa 0400 3f08 0200 fbfdfe.
inline Bytes plainFrame(int opcode, const std::string& payload = "") {
    // Keeps the low 16 bits, lowest byte first.
    const auto little = [](std::size_t n) { return Bytes{std::uint8_t(n), std::uint8_t(n >> 8)}; };
    return hex("fefcfa") + little(hex(payload).size() + 2) + little(std::size_t(opcode)) + hex(payload) +
           hex("fbfdfe");
}

inline Bytes bytesOf(const ExByteArray& frame) {
    return {frame.bytes().begin(), frame.bytes().end()};
}

struct RecordingSession : IoSession {
    bool isConnected() const override { return !isDisposed(); }
    const SocketAddress& getRemoteAddress() const override { return address; }
    // Stores a copy of the bytes, so what happens to the frame afterwards does not alter the
    // record.
    void write(const ExByteArray& frame) override { sent.push_back(bytesOf(frame)); }

    SocketAddress address;
    std::vector<Bytes> sent;
};

// The player's member id is 1001, which is e9030000 on the wire.
struct WireTest : testing::Test, PageHarness {
    WireTest() {
        me.wid = 1001;
        // Handler and link share one session: frames come in through the handler, and what the
        // link sends lands in session->sent.
        handler->iosession = session;
        link.session = session;
    }

    void receiveBytes(const Bytes& bytes) { handler->messageReceived(*session, ExByteArray(bytes)); }
    void receive(int opcode, const std::string& payload = "") { receiveBytes(plainFrame(opcode, payload)); }

    template <class Scene>
    Scene& show() {
        const auto scene = make<Scene>();
        view->changeScene(scene);
        // The local Ref ends here, so the reference is good only while something else, such as the
        // view, still holds the scene.
        return *scene;
    }

    MyInfo& me = MyInfo::getInstance();
    CommunicationManager& link = CommunicationManager::getInstance();
    const Ref<RecordingSession> session = make<RecordingSession>();
    const Ref<ZoHandler> handler = make<ZoHandler>();
};

}  // namespace brakkon::test
