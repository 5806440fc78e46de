// What clients have sent, kept for tests to read.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/JsonValue.h"

namespace brakkon::sandbox {

struct ReceivedRequest {
    // A web operation's key, or else the path.
    std::string name;
    // Query, form and deciphered parameters together.
    JsonValue fields;
};

struct ReceivedFrame {
    // 0 before the certification.
    int wid = 0;
    int opcode = 0;
    Bytes payload;
};

struct LogEvent {
    int id = 0;
    int detail = 0;
    int wid = 0;
    JsonValue fields;
};

class Journal {
public:
    void add(ReceivedRequest request);
    void add(ReceivedFrame frame);
    void add(LogEvent event);
    void clear() { *this = {}; }

    const std::deque<ReceivedRequest>& requests() const { return requests_; }
    // The fields of every request of that name, oldest first.
    std::vector<JsonValue> requests(std::string_view name) const;
    std::vector<ReceivedFrame> frames(int opcode) const;
    const std::deque<LogEvent>& gameLog() const { return gameLog_; }

private:
    std::deque<ReceivedRequest> requests_;
    std::deque<ReceivedFrame> frames_;
    std::deque<LogEvent> gameLog_;
};

}  // namespace brakkon::sandbox
