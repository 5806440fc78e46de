// Tells the stage when a network interface comes up or goes down.
#pragma once

#include "platform/Loop.h"

namespace brakkon {

class Stage;

class NetworkWatcher final : public EventSource {
public:
    NetworkWatcher(Loop& loop, Stage& stage);
    NetworkWatcher(const NetworkWatcher&) = delete;
    ~NetworkWatcher() override;

    bool poll() override;

private:
    Loop& loop_;
    Stage& stage_;
    int socket_;
};

}  // namespace brakkon
