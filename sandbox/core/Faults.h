// Misbehaviour that a test has ordered for requests that are yet to come.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/core/Scheduler.h"

namespace brakkon::sandbox {

struct Fault {
    enum class Kind { Refuse, Delay, Drop, Garble, CutOff, Answer };

    Kind kind;
    // The error code, the delay or the HTTP status.
    Millis number = 0;
    std::string body;
};

class Faults {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    // A web operation ("buygoods", "geturl"), the end of a path ("config.xml", "/messenger/login"), or
    // the opcode of a request to the game server.
    struct Target {
        Target(const char* name) : text(name) {}
        Target(std::string name) : text(std::move(name)) {}
        Target(int opcode) : text(std::to_string(opcode)) {}

        std::string text;
    };

    // Answers with this error code, or HTTP status for what is no web operation, and changes nothing.
    void refuse(const Target& target, int code, int times = 1);
    void delay(const Target& target, Millis span, int times = 1);
    // An HTTP connection is closed without an answer; a frame is ignored.
    void drop(const Target& target, int times = 1);
    // Answers with what is neither JSON, XML, an archive nor a frame.
    void garble(const Target& target, int times = 1);
    // Closes the connection: half-way through an HTTP body, or in place of an answer to a frame.
    void cutOff(const Target& target, int times = 1);
    // HTTP only: this body in place of the real one.
    void answer(const Target& target, std::string body, int times = 1);
    // HTTP only: an error status and page, as a gateway in front of the service gives them.
    void failAtGateway(const Target& target, int status, int times = 1);
    void clear() { orders_.clear(); }

    // Uses up the oldest order for this request.
    std::optional<Fault> take(const Target& request);

private:
    struct Order {
        std::string target;
        Fault fault;
        int times;
    };

    std::vector<Order> orders_;
};

}  // namespace brakkon::sandbox
