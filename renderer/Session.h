// The renderer's side of its socket: it takes the game's messages one at a time, in order, and answers them
// (PageWire.h). While the page waits for a sheet it reads on, keeping aside what is not the sheet's answer.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "platform/Font.h"
#include "renderer/PageHost.h"

namespace brakkon::renderer {

class Session {
public:
    // `slots` is the shared memory that the game maps too, where the two bands are painted.
    Session(int socket, std::span<std::uint8_t> slots, const Fonts& fonts);
    ~Session();

    // Until the game closes the socket or sends what it should not.
    void run();

private:
    std::optional<std::string> read();
    bool isMoreWaiting() const;
    void send(std::string frame);
    // False for a message that is not the game's.
    bool handle(const std::string& frame);
    bool open(pageWire::Reader& message);
    bool arrived(pageWire::Reader& message);
    bool paint(pageWire::Reader& message);
    std::string fetch(pageWire::Part part, const std::string& address, bool isNeededNow);
    void note(const std::string& why);

    int socket_;
    std::span<std::uint8_t> slots_;
    const Fonts& fonts_;
    std::unique_ptr<PageHost> page_;
    Size view_;
    int band_ = 0;
    Bitmap painted_;
    std::map<std::string, pageWire::Part> wanted_;
    // The sheets that have come, empty for those that cannot be had.
    std::map<std::string, std::string> sheets_;
    // What came while a sheet was waited for.
    std::deque<std::string> later_;
    bool isBroken_ = false;
    // How many of the game's messages have been read.
    std::uint32_t handled_ = 0;
};

}  // namespace brakkon::renderer
