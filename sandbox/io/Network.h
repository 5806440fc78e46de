// The sandbox's listening sockets, all on 127.0.0.1. Nothing happens outside poll() and wait().
#pragma once

#include <functional>
#include <memory>

#include "base/Bytes.h"
#include "sandbox/core/Scheduler.h"
#include "sandbox/io/Http.h"

namespace brakkon::sandbox {

// One accepted connection.
class Peer {
public:
    virtual ~Peer() = default;

    virtual void send(ByteView bytes) = 0;
    // Closes once all that was sent has left. No more data is reported, but the end is.
    virtual void close() = 0;

    std::function<void(ByteView)> onData;
    std::function<void()> onEnd;
};

class Network {
public:
    static constexpr const char* kHost = "127.0.0.1";

    Network();
    ~Network();

    // Each returns its port, a free one for 0, and throws std::runtime_error when the port is taken.
    int serveHttp(int port, HttpHandler handler);
    int serveTcp(int port, std::function<void(std::shared_ptr<Peer>)> onAccepted);

    void onTermination(Task task);

    // Returns whether anything happened.
    bool poll();
    // Sleeps until something happens, at most that long.
    void wait(Millis span);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace brakkon::sandbox
