/*
 * Serves one page over a socket: run() takes a frame, handle() picks the method by its kind, and
 * the answer goes back through send(). open() builds the PageHost, whose callbacks lead back into
 * fetch() and note(), so a sheet is waited for deep inside open(), with frames read there too.
 * Taps and paints need a page opened before them. A failed read or write in a nested call sets
 * isBroken_, which ends run() once the calls have returned.
 */
#include "renderer/Session.h"

#include <cstring>
#include <utility>

#include <poll.h>
#include <unistd.h>

#include "platform/views/PageBound.h"

namespace brakkon::renderer {
namespace {

using pageWire::Kind;
using pageWire::Part;

// A view no larger than the largest stage, and a band a few views tall.
constexpr std::uint32_t kWidest = 8192;
constexpr std::uint32_t kTallest = 3 * 8192;

// A stream socket may hand over fewer bytes than asked, so 10 wanted bytes may come as 4 and then
// 6. A closed socket reads as 0 and an error as less; both give false, even partway through.
bool readWhole(int socket, char* into, std::size_t length) {
    while (length > 0) {
        const ssize_t got = ::read(socket, into, length);
        if (got <= 0) return false;
        into += got;
        length -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

Session::Session(int socket, std::span<std::uint8_t> slots, const Fonts& fonts)
    : socket_(socket), slots_(slots), fonts_(fonts) {}

Session::~Session() = default;

std::optional<std::string> Session::read() {
    // Frames read inside fetch() are counted here too, so the number sent with Idle covers them;
    // one taken from later_ is not counted twice.
    ++handled_;
    char header[pageWire::kHeaderSize];
    if (!readWhole(socket_, header, sizeof header)) return std::nullopt;
    const std::uint32_t length = pageWire::lengthOf({header, sizeof header});
    // Checked before the string is made, so that a length from the wire cannot ask for more memory
    // than the longest frame.
    if (length > pageWire::kLongestToRenderer) return std::nullopt;
    std::string frame(length, '\0');
    if (!readWhole(socket_, frame.data(), length)) return std::nullopt;
    return frame;
}

// The zero timeout makes poll() answer at once. A closed socket also counts as waiting, so run()
// goes on to read(), finds the end and returns.
bool Session::isMoreWaiting() const {
    pollfd descriptor{socket_, POLLIN, 0};
    return !later_.empty() || ::poll(&descriptor, 1, 0) > 0;
}

// Goes on after a partial write with what is left. After a failure nothing more is written, and
// callers learn of it only from isBroken_.
void Session::send(std::string frame) {
    for (std::string_view rest = frame; !rest.empty() && !isBroken_;) {
        const ssize_t sent = ::write(socket_, rest.data(), rest.size());
        if (sent <= 0)
            isBroken_ = true;
        else
            rest.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void Session::note(const std::string& why) {
    send(pageWire::Writer(Kind::Note).text(why.substr(0, 1024)).done());
}

void Session::run() {
    bool hasWorked = false;
    while (!isBroken_) {
        std::optional<std::string> frame;
        if (!later_.empty()) {
            frame = std::move(later_.front());
            later_.pop_front();
        } else {
            frame = read();
        }
        if (!frame || !handle(*frame)) return;
        hasWorked = true;
        // If three pictures are waiting, each marks the page stale and comes back here; after the
        // third there is one layout, one Laid and one Idle.
        if (isMoreWaiting()) continue;
        // What has come together is laid out together.
        if (page_ && page_->isStale()) {
            page_->layOut();
            send(pageWire::Writer(Kind::Laid)
                     .number(static_cast<std::uint32_t>(page_->height()))
                     .text(page_->text().substr(0, pageBound::kText))
                     .done());
        }
        if (std::exchange(hasWorked, false)) send(pageWire::Writer(Kind::Idle).number(handled_).done());
    }
}

bool Session::handle(const std::string& frame) {
    pageWire::Reader message(frame);
    // A frame without a readable kind is taken as Idle, which falls to the default and ends the
    // session.
    switch (message.kind().value_or(Kind::Idle)) {
        case Kind::Page:
            return open(message);
        case Kind::Arrived:
            return arrived(message);
        case Kind::Paint:
            return paint(message);
        case Kind::Tap: {
            const std::uint32_t x = message.number();
            const std::uint32_t y = message.number();
            if (!message.isAtEnd() || !page_) return false;
            send(pageWire::Writer(Kind::Link)
                     .text(page_->linkAt(static_cast<int>(x), static_cast<int>(y)).substr(0, 8192))
                     .done());
            return true;
        }
        default:
            return false;
    }
}

bool Session::open(pageWire::Reader& message) {
    const std::string address = message.text(8192);
    const std::uint32_t width = message.number();
    const std::uint32_t height = message.number();
    const std::uint32_t band = message.number();
    const std::string html = message.text(pageBound::kText);
    // Both bands must fit the shared memory at 4 bytes a pixel: 800 by 1200 needs 2 * 800 * 1200 *
    // 4 = 7,680,000 bytes. paint() relies on this and does not check again.
    if (!message.isAtEnd() || width < 1 || width > kWidest || height < 1 || band < height ||
        band > kTallest || 2 * std::uint64_t{width} * band * 4 > slots_.size())
        return false;
    view_ = {static_cast<int>(width), static_cast<int>(height)};
    band_ = static_cast<int>(band);
    painted_ = Bitmap({view_.width, band_});
    page_ = std::make_unique<PageHost>(
        fonts_, address, view_,
        [this](Part part, const std::string& wanted, bool isNeededNow) {
            return fetch(part, wanted, isNeededNow);
        },
        [this](const std::string& why) { note(why); });
    // page_ is set before this call because pictures may arrive while load() waits for a sheet,
    // and arrived() passes them on only when there is a page.
    page_->load(html);
    send(pageWire::Writer(Kind::Laid)
             .number(static_cast<std::uint32_t>(page_->height()))
             .text(page_->text().substr(0, pageBound::kText))
             .done());
    return !isBroken_;
}

std::string Session::fetch(Part part, const std::string& address, bool isNeededNow) {
    if (wanted_.size() >= pageBound::kParts && !wanted_.contains(address)) return "";
    // A sheet and a picture of the same address are one part: the first that the page named.
    if (wanted_.try_emplace(address, part).second)
        send(pageWire::Writer(Kind::Want).number(static_cast<std::uint32_t>(part)).text(address).done());
    // The first pass over the page returns here with its sheets merely asked for; the second finds
    // them in wanted_, sends no new Want and waits.
    if (!isNeededNow) return "";
    // The page cannot be styled without it: read on until it comes, and keep what else comes for later.
    while (!sheets_.contains(address)) {
        std::optional<std::string> frame = read();
        if (!frame) {
            isBroken_ = true;
            return "";
        }
        pageWire::Reader message(*frame);
        if (message.kind() == Kind::Arrived) {
            if (!arrived(message)) {
                isBroken_ = true;
                return "";
            }
        } else {
            later_.push_back(std::move(*frame));
        }
    }
    return sheets_.at(address);
}

bool Session::arrived(pageWire::Reader& message) {
    const std::string address = message.text(8192);
    const bool isFound = message.number() == 1;
    const std::string bytes = message.text(pageWire::kLongestToRenderer);
    const auto part = wanted_.find(address);
    if (!message.isAtEnd() || part == wanted_.end()) return false;
    if (part->second == Part::Sheet) {
        // A sheet that was not found is still entered, as empty text, since fetch() waits until
        // the address is present.
        sheets_[address] = isFound ? bytes : "";
    } else if (page_) {
        page_->pictureArrived(address, isFound ? Bytes(bytes.begin(), bytes.end()) : Bytes{});
    }
    return true;
}

bool Session::paint(pageWire::Reader& message) {
    const std::uint32_t slot = message.number();
    const std::uint32_t top = message.number();
    if (!message.isAtEnd() || slot > 1 || !page_) return false;
    // Painting may find a picture spoilt, which makes the page stale; run() then lays it out again
    // and sends a new Laid.
    page_->paint(painted_, static_cast<int>(top));
    const std::size_t bytes = static_cast<std::size_t>(painted_.width()) * painted_.height() * 4;
    // Slot 1 starts one whole band in, at byte 3,840,000 for 800 by 1200. Painted is sent only
    // after the copy, so the slot is complete when it is announced.
    std::memcpy(slots_.data() + slot * bytes, painted_.row(0).data(), bytes);
    send(pageWire::Writer(Kind::Painted)
             .number(slot)
             .number(top)
             .number(static_cast<std::uint32_t>(page_->height()))
             .done());
    return !isBroken_;
}

}  // namespace brakkon::renderer
