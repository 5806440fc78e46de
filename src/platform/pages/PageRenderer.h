// The game's side of one page renderer: the process that lays out and paints one page away from the loop
// (the program brakkon-renderer). It is started with the page, never before, over a socket and a shared
// memory of two bands of the page, so that the game shows one while the renderer paints the other. It is
// polled by the loop and never waited for: what the renderer sends is handled as it comes, checked as a
// stranger's message is, and the parts of the page that it asks for are fetched by the game (PageParts).
//
// A renderer that works past its time limit on what it was given, whose memory passes its limit, that sends
// what it should not, or that dies, is ended by its process id and reaped without a wait; `ended` tells why.
// Ending the object ends its renderer the same way, and all that the renderer held goes with it.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <sys/types.h>

#include "base/Geometry.h"
#include "base/Signal.h"
#include "platform/Loop.h"
#include "platform/pages/PageParts.h"
#include "platform/views/PageBound.h"

namespace brakkon {

class PageRenderer final : public EventSource {
public:
    // A band painted by the renderer, `width` pixels across: its rows, top row first.
    struct Band {
        std::span<const std::uint32_t> pixels;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    // For a view of that size; each band is `band` rows tall.
    PageRenderer(Size view, int band, const pageBound::Limits& limits);
    ~PageRenderer() override;

    // Ends the renderer now and lets go of the object once the present event is over, so that it may be
    // called from within any of its signals.
    static void close(std::unique_ptr<PageRenderer> renderer);

    // Starts the renderer on the page. False when it cannot be started, which `ended` tells as well.
    bool open(const std::string& address, const std::string& html);
    // Asks for the band that begins at `top`. One is asked for at a time; the last asked for while one is
    // painted is asked for next, and those before it are forgotten.
    void paint(int top);
    // The link under a point of the page, told through `linked`.
    void tap(Point onPage);

    bool isRunning() const { return process_ > 0; }
    // The band painted last; none before the first.
    std::optional<Band> band() const;
    // Whether a band is asked for and not painted yet, or another waits to be.
    bool isPainting() const { return asked_.has_value(); }
    int height() const { return height_; }
    const std::string& text() const { return text_; }
    // The renderer's process id while it runs: for tests, which end it as a crash would.
    pid_t processId() const { return process_; }
    const PageParts& parts() const { return parts_; }

    // The page has been laid out, anew or for the first time: its height and text may have changed.
    Signal<> laid;
    Signal<> painted;
    // The whole address of the link under a tap; empty for none.
    Signal<const std::string&> linked;
    // The renderer is gone, and why, in words for the log.
    Signal<const std::string&> ended;

    bool poll() override;
    void watch(std::vector<pollfd>& descriptors) override;
    // While it has something of the game's to do: not while it waits for a sheet that the game fetches.
    bool isWorking() const override { return process_ > 0 && isBusy_ && !parts_.isSheetAwaited(); }

private:
    using Steady = std::chrono::steady_clock;
    struct Slot {
        int slot;
        int top;
    };

    // A frame, and the bytes of its last text when that is sent after it (Writer::textBefore).
    void send(std::string frame, Bytes following = {});
    bool write();
    bool read();
    // False for a message that the renderer should not have sent.
    bool handle(std::string_view frame);
    void partSettled(const std::string& address, std::optional<Bytes> bytes);
    // Ends the renderer, if it runs, and tells why.
    void end(const std::string& why);
    void checkLimits();
    void armTimer();
    std::int64_t residentBytes() const;

    Size view_;
    int band_;
    pageBound::Limits limits_;
    PageParts parts_;
    pid_t process_ = -1;
    int socket_ = -1;
    int timer_ = -1;
    std::span<std::uint8_t> slots_;
    // What is still to be sent, in pieces that are sent as they stand, and how much of the first has gone.
    std::deque<Bytes> outbox_;
    std::size_t outboxSent_ = 0;
    std::string inbox_;
    // It has been given something since it last said that it had done all.
    bool isBusy_ = false;
    // How many messages it has been sent.
    std::uint32_t sent_ = 0;
    Steady::time_point deadline_;
    std::optional<Slot> shown_;
    std::optional<Slot> asked_;
    std::optional<int> next_;
    int height_ = 0;
    std::string text_;
};

}  // namespace brakkon
