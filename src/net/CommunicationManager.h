// The one connection to the game server. It chooses a channel, keeps the link alive, and connects again
// for as long as the main page is shown.
#pragma once

#include <string>

#include "base/Singleton.h"
#include "net/IoSession.h"
#include "net/Requests.h"

namespace brakkon {

class JsonValue;
class RoomListener;

class CommunicationManager : public Owner, public Singleton<CommunicationManager> {
public:
    ~CommunicationManager() override;

    // Ends the present connection or attempt. Without a port it asks the web service for a one-time
    // password, and then connects to a channel that has room.
    void connect(const std::string& ip = "", int port = 0);
    void disconnect();
    // From the moment the socket connects, certified or not.
    bool isConnected() const { return session && session->isConnected(); }

    // The message is lost while there is no connection.
    void send(const IPacket& packet) const;

    // Excludes the present channel from the next choices, and allows every other.
    void removeChannel();

    // Tells the player that the connection is lost, and then opens the main page.
    static void reportLostConnection();

    Ref<IoSession> session;
    // The waiting room made last. It hears of its room before it is the present scene.
    WeakRef<RoomListener> wrs;

    // The server has accepted the player, and takes requests from now on.
    Signal<> certified;
    // Whichever side ended the connection, no answer that was awaited on it will come.
    Signal<> disconnected;

private:
    friend Singleton;
    CommunicationManager();

    void onGETOTP(const JsonValue& data);
    void open(const SocketAddress& address);
    void onTimer();

    bool isAwaitingPassword_ = false;
    int checkIndex_ = 0;
};

}  // namespace brakkon
