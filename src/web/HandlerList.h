// Those who wait for the answers to one request, in order. Unlike a signal's listeners they can be put at the
// front or moved to the end, and all who stood in the list when an answer came are called.
#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/JsonValue.h"
#include "base/WeakRef.h"

namespace brakkon {

using WebHandler = Callback<const JsonValue&>;

class HandlerList {
public:
    // A handler that is in the list already is moved.
    void append(WebHandler handler, bool isOnce);
    void prepend(WebHandler handler);
    void remove(const WebHandler& handler);
    bool contains(const WebHandler& handler) const;

    void dispatch(const JsonValue& answer);

private:
    struct Entry {
        WeakRef<Owner> owner;
        WebHandler handler;
        bool isOnce;
    };

    std::vector<Entry> entries_;
};

}  // namespace brakkon
