// A TCP client connection. Its signals are always later events, and none follows dispose(), which closes it.
#pragma once

#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/Object.h"
#include "base/Signal.h"

namespace brakkon {

class TcpSocket : public Object {
public:
    // Starts connecting. An attempt that gets no answer fails after 20 seconds by the platform's clock.
    TcpSocket(const std::string& host, int port);
    ~TcpSocket() override;

    bool isConnected() const;
    // False, and the bytes are lost, while it is not connected. What was written before dispose() still
    // leaves.
    bool write(ByteView bytes);

    Signal<> connected;
    Signal<> connectFailed;
    Signal<ByteView> received;
    // The peer closed or reset the connection.
    Signal<> closed;

protected:
    void onDispose() override;

private:
    class Connection;
    std::shared_ptr<Connection> connection_;
};

}  // namespace brakkon
