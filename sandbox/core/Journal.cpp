/*
 * Keeps a bounded list for each type of entry, and the overload of add() picks the list. Lookups
 * by name or opcode scan the whole list.
 */
#include "sandbox/core/Journal.h"

namespace brakkon::sandbox {
namespace {

// A sandbox that is left running must not grow for ever.
constexpr std::size_t kMostEntries = 10000;

template <class Entry>
void append(std::deque<Entry>& entries, Entry entry) {
    // Entries go in one at a time, so the size cannot jump past the limit: entry 10,001 pushes out
    // entry 1.
    if (entries.size() == kMostEntries) entries.pop_front();
    entries.push_back(std::move(entry));
}

}  // namespace

void Journal::add(ReceivedRequest request) {
    append(requests_, std::move(request));
}

void Journal::add(ReceivedFrame frame) {
    append(frames_, std::move(frame));
}

void Journal::add(LogEvent event) {
    append(gameLog_, std::move(event));
}

// The result is a copy that does not follow later entries, and it is empty when nothing matches.
std::vector<JsonValue> Journal::requests(std::string_view name) const {
    std::vector<JsonValue> result;
    for (const ReceivedRequest& request : requests_) {
        if (request.name == name) result.push_back(request.fields);
    }
    return result;
}

std::vector<ReceivedFrame> Journal::frames(int opcode) const {
    std::vector<ReceivedFrame> result;
    for (const ReceivedFrame& frame : frames_) {
        if (frame.opcode == opcode) result.push_back(frame);
    }
    return result;
}

}  // namespace brakkon::sandbox
