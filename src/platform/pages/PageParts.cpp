/*
 * Keeps wanted parts in the page's order, fetches them side by side and settles them in order
 * within their kind. want() adds a part; start() fills the free transfers, and each answer runs
 * start() and handOn() again. Sheets and pictures have separate caps and queues but share the
 * transfers.
 */
#include "platform/pages/PageParts.h"

#include <algorithm>

#include "base/Url.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/views/PageBound.h"

namespace brakkon {

using pageWire::Part;

void PageParts::want(Part part, const std::string& address) {
    // An address stays known after it is settled, so naming it again does nothing, even as the
    // other kind of part.
    if (!known_.try_emplace(address, true).second) return;
    if (std::ssize(wanted_) >= pageBound::kParts) {
        platform().logged.emit("a page names more than " + std::to_string(pageBound::kParts) +
                               " sheets and pictures; left out: " + address);
        return onSettled_(part, address, std::nullopt);
    }
    wanted_.push_back({part, address});
    if (!isWebAddress(address)) {
        // Done without bytes, it keeps its place and is settled as nothing when its turn comes.
        wanted_.back().isStarted = wanted_.back().isDone = true;
        platform().logged.emit("a page's part is not on the web: " + address);
    }
    start();
    handOn();
}

bool PageParts::isSheetAwaited() const {
    return std::ranges::any_of(wanted_, [](const Wanted& each) { return each.part == Part::Sheet; });
}

std::int64_t PageParts::capOf(Part part) const {
    return part == Part::Sheet ? pageBound::kStyleSheets : pageBound::kPictureFiles;
}

// Counts what was handed on and what lies finished ahead of `wanted`. An earlier transfer that
// still runs adds nothing, as its bytes are set only at its end.
std::int64_t PageParts::heldBefore(const Wanted& wanted) const {
    const auto kept = kept_.find(wanted.part);
    std::int64_t held = kept == kept_.end() ? 0 : kept->second;
    for (const Wanted& each : wanted_) {
        if (&each == &wanted) break;
        if (each.part == wanted.part && each.bytes) held += static_cast<std::int64_t>(each.bytes->size());
    }
    return held;
}

void PageParts::start() {
    for (Wanted& wanted : wanted_) {
        if (transfers_ >= kMostTransfers) return;
        if (wanted.isStarted) continue;
        wanted.isStarted = true;
        const std::int64_t room = capOf(wanted.part) - heldBefore(wanted);
        if (room <= 0) {
            // With no room left nothing is requested. Whoever calls start() calls handOn() after
            // it, which settles this part.
            wanted.isDone = true;
            continue;
        }
        ++transfers_;
        // The callback keeps a reference into the list, which stays valid while other entries come
        // and go; handOn() erases an entry only once it is done.
        wanted.transfer = platform().http().send(
            {.url = wanted.address, .maxSize = static_cast<std::size_t>(room)},
            {this, [this, &wanted](HttpResponse& answer) {
                 --transfers_;
                 wanted.isDone = true;
                 if (answer.ok) {
                     wanted.bytes = std::move(answer.body);
                 } else {
                     platform().logged.emit("a page's part cannot be had (" + std::to_string(answer.status) +
                                            "), or is past its cap: " + wanted.address);
                 }
                 start();
                 // This may erase `wanted`, so nothing may use it afterwards.
                 handOn();
             }});
    }
}

void PageParts::handOn() {
    // The first of each kind goes once it is done; a later one waits for those of its kind before it.
    for (auto each = wanted_.begin(); each != wanted_.end();) {
        const bool isFirstOfKind = std::none_of(
            wanted_.begin(), each, [&](const Wanted& before) { return before.part == each->part; });
        if (!isFirstOfKind || !each->isDone) {
            ++each;
            continue;
        }
        std::int64_t& kept = kept_[each->part];
        std::optional<Bytes> bytes = std::move(each->bytes);
        // Parts that ran together may each have fitted alone. With a cap of 100, two that bring 60
        // and 70 leave the second out, while 60 and 40 both fit.
        if (bytes && kept + std::ssize(*bytes) > capOf(each->part)) {
            platform().logged.emit("a page's " +
                                   std::string(each->part == Part::Sheet ? "sheets" : "pictures") +
                                   " pass their cap; left out: " + each->address);
            bytes.reset();
        }
        if (bytes) kept += std::ssize(*bytes);
        // The entry is erased before it is reported, so its part and address are copied out first.
        const Part part = each->part;
        const std::string address = each->address;
        each = wanted_.erase(each);
        onSettled_(part, address, std::move(bytes));
    }
}

}  // namespace brakkon
