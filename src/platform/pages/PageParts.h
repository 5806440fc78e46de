// Fetches the sheets and pictures that a page names, for its renderer, within the page's caps (PageBound.h).
// Six transfers at once, as a browser makes for one server. What the page names first is kept first: a part
// is handed on only once those named before it of its kind are, and one that does not fit beside them is
// left out, whichever server answered first; a transfer never brings more than would fit beside those before
// it. Why a part is left out goes to the log.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "platform/pages/PageWire.h"

namespace brakkon {

class PageParts : public Owner {
public:
    static constexpr int kMostTransfers = 6;

    // Each part once, in the page's order: its bytes, or nothing when it cannot be had or does not fit.
    using Settled = std::function<void(pageWire::Part, const std::string& address, std::optional<Bytes>)>;

    explicit PageParts(Settled onSettled) : onSettled_(std::move(onSettled)) {}

    void want(pageWire::Part part, const std::string& address);

    // Its transfers end, and nothing more is handed on.
    void close() { retire(); }

    // How many transfers run: for tests.
    int transfers() const { return transfers_; }
    // Whether a sheet is wanted that has not been handed on, which the page may be waiting for.
    bool isSheetAwaited() const;

private:
    struct Wanted {
        pageWire::Part part;
        std::string address;
        bool isStarted = false;
        bool isDone = false;
        std::optional<Bytes> bytes;
        Handle transfer;
    };

    void start();
    void handOn();
    std::int64_t capOf(pageWire::Part part) const;
    // What is kept of that kind, and what those before `wanted` that still run may bring.
    std::int64_t heldBefore(const Wanted& wanted) const;

    Settled onSettled_;
    std::list<Wanted> wanted_;
    std::map<std::string, bool> known_;
    std::map<pageWire::Part, std::int64_t> kept_;
    int transfers_ = 0;
};

}  // namespace brakkon
