#include "net/CommunicationManager.h"

#include <vector>

#include "base/JsonValue.h"
#include "data/MyInfo.h"
#include "net/SocketConnector.h"
#include "net/ZoHandler.h"
#include "net/packets/Receiving.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "ui/Navigator.h"
#include "web/Web.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr Millis kKeepAlivePeriod = 20s;
constexpr int kLastCheckIndex = 1000;
constexpr int kConnectionLostMessage = 10004;

}  // namespace

CommunicationManager::CommunicationManager() {
    web().addHandler(Web::GETOTP, this, &CommunicationManager::onGETOTP);
    web().energyChanged.connect(this, [this] { send(pkOP_ENERGY_HAS_REQ()); });
    platform().loop().every(kKeepAlivePeriod, {this, &CommunicationManager::onTimer});
}

CommunicationManager::~CommunicationManager() = default;

void CommunicationManager::connect(const std::string& ip, int port) {
    disconnect();
    if (port != 0) return open({ip, port});

    // Left over from a move that failed, it would keep the match buttons disabled.
    MyInfo::getInstance().isChannelMove = false;
    isAwaitingPassword_ = true;
    web().req_GETOTP();
}

void CommunicationManager::onGETOTP(const JsonValue& data) {
    if (!std::exchange(isAwaitingPassword_, false)) return;
    MyInfo& me = MyInfo::getInstance();
    me.otp = data["OTP"].toInt();

    const WebInfo& info = webInfo();
    std::vector<const WebChannelData*> candidates;
    for (const auto& channel : info.vecWebChannelData) {
        if (channel->CurrentUserCount < info.maxUserCnt && channel->isConnect)
            candidates.push_back(&*channel);
    }
    if (candidates.empty()) return;

    const WebChannelData& channel = *candidates[platform().random().index(candidates.size())];
    me.channelID = channel.ChannelId;
    open({channel.ServiceIp, channel.ListenPort});
}

void CommunicationManager::open(const SocketAddress& address) {
    ExByteArray::clear();
    // A server that names no address is one more attempt that failed.
    if (!address.ip.empty()) session = SocketConnector().connect(address, make<ZoHandler>(), {});
}

void CommunicationManager::disconnect() {
    isAwaitingPassword_ = false;
    const bool wasConnected = isConnected();
    disposeAndReset(session);
    if (wasConnected) disconnected.emit();
}

void CommunicationManager::send(const IPacket& packet) const {
    const ExByteArray frame = packet.getPacket();
    if (session) session->write(frame);
}

void CommunicationManager::removeChannel() {
    const int present = std::exchange(MyInfo::getInstance().channelID, 0);
    for (const auto& channel : webInfo().vecWebChannelData) {
        channel->isConnect = channel->ChannelId != present;
    }
}

void CommunicationManager::reportLostConnection() {
    askMessage(kConnectionLostMessage, PopUp::DEFAULT, [] { navigator().openMainPage(); });
}

void CommunicationManager::onTimer() {
    if (isConnected()) {
        checkIndex_ = checkIndex_ < kLastCheckIndex ? checkIndex_ + 1 : 0;
        send(pkOP_ALIVE_PACKET_SND(checkIndex_));
    } else if (present<LobbyListener>()) {
        connect();
    }
}

}  // namespace brakkon
