/*
 * Keeps one request's handlers in calling order behind weak references to their owners; adding
 * goes through remove, so the same method is not listed twice.
 */
#include "web/HandlerList.h"

#include <algorithm>

namespace brakkon {

void HandlerList::append(WebHandler handler, bool isOnce) {
    remove(handler);
    // The braces evaluate from left to right, so the owner is read before the handler is moved
    // from.
    entries_.push_back({&handler.owner(), std::move(handler), isOnce});
}

void HandlerList::prepend(WebHandler handler) {
    append(std::move(handler), false);
    std::ranges::rotate(entries_, entries_.end() - 1);
}

void HandlerList::remove(const WebHandler& handler) {
    std::erase_if(entries_,
                  [&](const Entry& entry) { return !entry.owner || entry.handler.isSameMethod(handler); });
}

bool HandlerList::contains(const WebHandler& handler) const {
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.owner && entry.handler.isSameMethod(handler); });
}

void HandlerList::dispatch(const JsonValue& answer) {
    // A handler may change the list while it runs, so the calls go over a copy. One-time entries
    // leave before the calls, which lets such a handler register itself again.
    const std::vector<Entry> waiting = entries_;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.owner || entry.isOnce; });
    for (const Entry& entry : waiting) {
        // Checked right before the call, since an earlier handler may have destroyed this owner.
        if (entry.owner) entry.handler(answer);
    }
}

}  // namespace brakkon
