/*
 * Spawns the brakkon-renderer program with one end of a socket pair and a shared memory of two
 * band slots, then drives it from the loop. After open(), messages leave through send() and an
 * outbox, while poll() finishes partial writes, takes in a bounded number of frames for handle(),
 * and checks memory and time. A failure in starting, sending, reading or keeping to the limits
 * leads to end(), which frees what the renderer used and leaves the object not running, so that
 * later calls return at once. The Reaper, shared by the renderers, collects killed processes and
 * holds closed objects until its own poll.
 */
#include "platform/pages/PageRenderer.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Singleton.h"
#include "base/Workers.h"
#include "platform/Loop.h"
#include "platform/Platform.h"

// Handed to posix_spawn, so that the renderer starts with the game's environment; POSIX leaves its
// declaration to the program.
extern char** environ;

namespace brakkon {
namespace {

using pageWire::Kind;
using pageWire::Part;

// How often the renderer's memory is looked at while it works.
constexpr auto kWatchPeriod = std::chrono::milliseconds(50);
// In bytes. A longer address makes the Reader fail, so handle() refuses the message and the
// renderer is ended.
constexpr std::uint32_t kLongestAddress = 8192;
// No page is taller.
constexpr std::uint32_t kTallestPage = 1 << 24;
// The descriptor numbers at which the renderer finds its end of the socket and the two slots. Its
// arguments do not name them, so both programs must agree on these numbers.
constexpr int kChildSocket = 3;
constexpr int kChildSlots = 4;

// The program beside the running game comes first, and the path set at build time is the fallback,
// also when the link to the game's own file cannot be read.
std::filesystem::path rendererFile() {
    std::error_code error;
    const std::filesystem::path beside =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "brakkon-renderer";
    if (!error && std::filesystem::exists(beside, error)) return beside;
    return BRAKKON_RENDERER_FILE;
}

// Reaps the renderers that have been ended, as each goes: a killed process is gone only once its parent has
// heard of it, and the loop waits for none.
class Reaper final : public Singleton<Reaper>, public EventSource {
public:
    // Kills without waiting. If the process has not gone by the first look, a pidfd is kept, which
    // turns readable when the process exits and so wakes the loop. Without a pidfd (handle -1) the
    // entry stays and is looked at whenever poll() runs.
    void reap(pid_t process) {
        kill(process, SIGKILL);
        if (waitpid(process, nullptr, WNOHANG) == process) return;
        const int handle = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
        ended_.push_back({process, handle});
    }

    // What is let go of once the present event is over.
    void bury(std::unique_ptr<PageRenderer> renderer) { buried_.push_back(std::move(renderer)); }

    bool poll() override {
        const bool hadBuried = !buried_.empty();
        // Destroys the closed renderers. close() has already ended them, so their destructors have
        // no process left to kill.
        buried_.clear();
        const std::size_t before = ended_.size();
        std::erase_if(ended_, [](const Ended& ended) {
            // With WNOHANG, 0 means that the process still runs. Its id means that it has now been
            // reaped, and -1 that there is nothing to wait for; both drop the entry.
            if (waitpid(ended.process, nullptr, WNOHANG) == 0) return false;
            if (ended.handle >= 0) close(ended.handle);
            return true;
        });
        return hadBuried || ended_.size() != before;
    }

    void watch(std::vector<pollfd>& descriptors) override {
        for (const Ended& ended : ended_) {
            if (ended.handle >= 0) descriptors.push_back({ended.handle, POLLIN, 0});
        }
    }

    bool isWorking() const override { return !ended_.empty() || !buried_.empty(); }

private:
    friend Singleton;
    struct Ended {
        pid_t process;
        int handle;
    };

    Reaper() { platform().loop().addSource(*this); }
    ~Reaper() {
        platform().loop().removeSource(*this);
        // Those that are not gone yet are the system's to reap once the game has gone.
        poll();
        for (const Ended& ended : ended_) {
            if (ended.handle >= 0) close(ended.handle);
        }
    }

    std::vector<Ended> ended_;
    std::vector<std::unique_ptr<PageRenderer>> buried_;
};

}  // namespace

PageRenderer::PageRenderer(Size view, int band, const pageBound::Limits& limits)
    : view_(view),
      band_(band),
      limits_(limits),
      parts_([this](Part, const std::string& address, std::optional<Bytes> bytes) {
          // The kind of part is dropped here: the answer to the renderer names the part by its
          // address alone.
          partSettled(address, std::move(bytes));
      }) {}

PageRenderer::~PageRenderer() {
    // An empty reason emits no signal, and on a renderer that has already ended there is nothing
    // left to free.
    end("");
}

// The process is killed and its memory unmapped at once, but the object outlives the call, since
// one of its own methods may still be on the stack below the signal that led here. `ended` is not
// emitted.
void PageRenderer::close(std::unique_ptr<PageRenderer> renderer) {
    if (!renderer) return;
    renderer->end("");
    Reaper::getInstance().bury(std::move(renderer));
}

bool PageRenderer::open(const std::string& address, const std::string& html) {
    // Four bytes a pixel: a view 800 wide with bands of 600 rows takes 1,920,000 bytes a slot, and
    // twice that for the mapping.
    const std::size_t slotBytes = std::size_t{4} * static_cast<std::size_t>(view_.width) * band_;
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return end("no socket"), false;
    socket_ = pair[0];
    const int memory = memfd_create("brakkon-page", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    timer_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    void* mapped = MAP_FAILED;
    // Sealed at their size: a renderer that shrank the slots under the game would have it fault as it reads a
    // band.
    if (memory >= 0 && ftruncate(memory, static_cast<off_t>(2 * slotBytes)) == 0 &&
        fcntl(memory, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) == 0)
        mapped = mmap(nullptr, 2 * slotBytes, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
    // Left empty when a step above failed, which keeps the process from being spawned below.
    if (mapped != MAP_FAILED) slots_ = {static_cast<std::uint8_t*>(mapped), 2 * slotBytes};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lack the close-on-exec flag that the originals carry, so these two
    // stay open in the renderer while the originals close.
    posix_spawn_file_actions_adddup2(&actions, pair[1], kChildSocket);
    posix_spawn_file_actions_adddup2(&actions, memory, kChildSlots);
    const std::string file = rendererFile();
    std::string memoryLimit = std::to_string(limits_.memory);
    std::string parent = std::to_string(getpid());
    // posix_spawn wants pointers to mutable characters, so these point into the strings above,
    // which must live until it returns.
    char* arguments[] = {const_cast<char*>(file.c_str()), memoryLimit.data(), parent.data(), nullptr};
    pid_t process = -1;
    const bool isStarted = !slots_.empty() && timer_ >= 0 &&
                           posix_spawn(&process, file.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);
    // The game's copies go in either case. The mapping outlasts its descriptor, and with the
    // renderer's end of the socket closed here, the renderer's death shows as the end of the
    // stream in read().
    if (memory >= 0) ::close(memory);
    // process_ is still -1 and the loop does not know this object yet, so end() skips the reaping
    // and the removal and frees the rest.
    if (!isStarted) return end("the page renderer cannot be started"), false;
    process_ = process;
    noteWorkerStarted();
    // Non-blocking on the game's end alone: the two ends of a pair have separate flags.
    fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
    platform().loop().addSource(*this);
    send(pageWire::Writer(Kind::Page)
             .text(address)
             .number(static_cast<std::uint32_t>(view_.width))
             .number(static_cast<std::uint32_t>(view_.height))
             .number(static_cast<std::uint32_t>(band_))
             .text(html)
             .done());
    return true;
}

// The slot that is not on show is painted, so the shown band stays whole meanwhile: with slot 1
// shown, slot 0 is asked for, and the very first band goes to slot 0. While a band is asked for, a
// new `top` replaces the one that waits.
void PageRenderer::paint(int top) {
    if (!isRunning()) return;
    if (asked_) {
        next_ = top;
        return;
    }
    asked_ = Slot{shown_ ? 1 - shown_->slot : 0, top};
    send(pageWire::Writer(Kind::Paint)
             .number(static_cast<std::uint32_t>(asked_->slot))
             .number(static_cast<std::uint32_t>(std::max(top, 0)))
             .done());
}

// Fractions are cut off and negatives become 0, as the wire has unsigned numbers: (12.7, -3) is
// sent as 12 and 0.
void PageRenderer::tap(Point onPage) {
    if (!isRunning()) return;
    send(pageWire::Writer(Kind::Tap)
             .number(static_cast<std::uint32_t>(std::max(0, static_cast<int>(onPage.x))))
             .number(static_cast<std::uint32_t>(std::max(0, static_cast<int>(onPage.y))))
             .done());
}

// The pixels are a view into the shared memory, not a copy: with 800 by 600 bands, slot 1 begins
// at pixel 480,000. They must not be used after end() has unmapped the slots, nor kept across the
// next `painted`, as the slot may then be painted over.
std::optional<PageRenderer::Band> PageRenderer::band() const {
    if (!shown_ || slots_.empty()) return std::nullopt;
    const std::size_t pixels = static_cast<std::size_t>(view_.width) * band_;
    const auto* all = reinterpret_cast<const std::uint32_t*>(slots_.data());
    return Band{{all + shown_->slot * pixels, pixels}, shown_->top, view_.width, band_};
}

void PageRenderer::send(std::string frame, Bytes following) {
    outbox_.emplace_back(frame.begin(), frame.end());
    // An empty piece must not be queued: sent alone it would make sendmsg return 0, which write()
    // takes for a lost renderer.
    if (!following.empty()) outbox_.push_back(std::move(following));
    // Counts messages, not pieces, since the renderer's Idle is compared with it.
    ++sent_;
    isBusy_ = true;
    deadline_ = Steady::now() + limits_.time;
    armTimer();
    write();
}

// Sends until the outbox is empty (true) or the socket is full (false). What remains then goes out
// from poll(), once watch() has seen the socket writable. A lost renderer is ended here, so
// callers must look at isRunning() afterwards.
bool PageRenderer::write() {
    constexpr std::size_t kPiecesAtOnce = 16;
    while (!outbox_.empty()) {
        std::array<iovec, kPiecesAtOnce> pieces{};
        std::size_t count = 0;
        for (auto piece = outbox_.begin(); piece != outbox_.end() && count < pieces.size();
             ++piece, ++count) {
            // The first piece alone can be partly sent already.
            const std::size_t skipped = count == 0 ? outboxSent_ : 0;
            pieces[count] = {piece->data() + skipped, piece->size() - skipped};
        }
        msghdr message{};
        message.msg_iov = pieces.data();
        message.msg_iovlen = count;
        // MSG_NOSIGNAL turns a write to a dead renderer into an error instead of a SIGPIPE, which
        // would by default end the game.
        const ssize_t sent = ::sendmsg(socket_, &message, MSG_NOSIGNAL);
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
        if (sent <= 0) {
            end("the page renderer is gone");
            return false;
        }
        // Takes the sent bytes off the front. With pieces of 10 and 100 bytes and 40 sent, the
        // first is dropped and outboxSent_ becomes 30.
        for (auto left = static_cast<std::size_t>(sent); left > 0;) {
            const std::size_t rest = outbox_.front().size() - outboxSent_;
            if (left < rest) {
                outboxSent_ += left;
                break;
            }
            left -= rest;
            outbox_.pop_front();
            outboxSent_ = 0;
        }
        // Its time runs from when it has all that it was given.
        deadline_ = Steady::now() + limits_.time;
    }
    return true;
}

bool PageRenderer::read() {
    // A renderer taken over by its page could send for ever: what is left waits for the next round, and the
    // frames go on between. A round is bounded in frames as well as in bytes, since each frame costs the game
    // its handling, however short it is; nothing more is read while whole frames wait, so what waits is at
    // most one chunk and the frame that it ends in.
    constexpr int kChunksPerRound = 16;
    constexpr int kFramesPerRound = 256;
    bool happened = false;
    int frames = 0;
    char chunk[1 << 16];
    for (int chunks = 0;;) {
        // The frames that it holds whole, and then what is left of the last at the front.
        std::size_t handled = 0;
        // A frame is handled once it is whole: with a length of 5, nine bytes must be there,
        // counting the header.
        while (frames < kFramesPerRound && inbox_.size() - handled >= pageWire::kHeaderSize) {
            const std::string_view rest = std::string_view(inbox_).substr(handled);
            const std::uint32_t length = pageWire::lengthOf(rest);
            // Checked before the frame is complete, so a huge length cannot make inbox_ grow while
            // the rest is awaited.
            if (length > pageWire::kLongestFromRenderer) {
                end("the page renderer sent a message too long");
                return true;
            }
            if (rest.size() < pageWire::kHeaderSize + length) break;
            // A copy, since a listener may close the renderer during handle(), and end() clears
            // inbox_.
            const std::string frame(rest.substr(pageWire::kHeaderSize, length));
            handled += pageWire::kHeaderSize + length;
            ++frames;
            happened = true;
            if (!handle(frame)) {
                end("the page renderer sent what it should not");
                return true;
            }
            // Handling a frame can end the renderer, through a listener or a failed write; its
            // inbox is then gone and `handled` no longer fits it.
            if (!isRunning()) return true;
        }
        inbox_.erase(0, handled);
        if (frames == kFramesPerRound || chunks == kChunksPerRound) break;
        const ssize_t got = ::recv(socket_, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // Zero is the end of the stream: the renderer has closed its end or died.
        if (got <= 0) {
            end("the page renderer has stopped");
            return true;
        }
        ++chunks;
        happened = true;
        inbox_.append(chunk, static_cast<std::size_t>(got));
    }
    return happened;
}

// Checks the fields before acting on them. isAtEnd() covers both a field that did not fit and
// bytes left over, as the Reader stays failed after the first misfit. On false, read() ends the
// renderer.
bool PageRenderer::handle(std::string_view frame) {
    pageWire::Reader message(frame);
    const std::optional<Kind> kind = message.kind();
    if (!kind) return false;
    switch (*kind) {
        case Kind::Want: {
            const std::uint32_t part = message.number();
            const std::string address = message.text(kLongestAddress);
            if (!message.isAtEnd() || (part != 1 && part != 2)) return false;
            parts_.want(static_cast<Part>(part), address);
            return true;
        }
        case Kind::Laid: {
            const std::uint32_t height = message.number();
            std::string text = message.text(pageBound::kText);
            if (!message.isAtEnd() || height > kTallestPage) return false;
            height_ = static_cast<int>(height);
            text_ = std::move(text);
            laid.emit();
            return true;
        }
        case Kind::Painted: {
            const std::uint32_t slot = message.number();
            const std::uint32_t top = message.number();
            const std::uint32_t height = message.number();
            // A band must answer the one request that is out, with its slot and its top as paint()
            // sent it: a top of -5 went out as 0, so 0 is expected back.
            if (!message.isAtEnd() || !asked_ || static_cast<int>(slot) != asked_->slot ||
                static_cast<int>(top) != std::max(asked_->top, 0) || height > kTallestPage)
                return false;
            shown_ = Slot{asked_->slot, static_cast<int>(top)};
            asked_.reset();
            height_ = static_cast<int>(height);
            // shown_ and asked_ are settled first, as paint() picks the free slot from the one and
            // would merely queue again behind the other. The waiting top is taken out before it is
            // asked for.
            if (const std::optional<int> next = std::exchange(next_, std::nullopt)) paint(*next);
            painted.emit();
            return true;
        }
        case Kind::Link: {
            const std::string address = message.text(kLongestAddress);
            if (!message.isAtEnd()) return false;
            linked.emit(address);
            return true;
        }
        case Kind::Note: {
            const std::string why = message.text(1024);
            if (!message.isAtEnd()) return false;
            platform().logged.emit("a page: " + why);
            return true;
        }
        case Kind::Idle: {
            // An idle that crossed a message on its way is not idle for that one.
            const std::uint32_t handled = message.number();
            // With three messages sent, an Idle of 2 leaves the renderer busy, 3 makes it idle,
            // and 4 is refused.
            if (!message.isAtEnd() || handled > sent_) return false;
            isBusy_ = handled < sent_;
            armTimer();
            return true;
        }
        // Kinds that go from the game to the renderer end up here, as do bytes that name no kind.
        default:
            return false;
    }
}

void PageRenderer::partSettled(const std::string& address, std::optional<Bytes> bytes) {
    if (!isRunning()) return;
    Bytes following = bytes ? std::move(*bytes) : Bytes();
    // The optional still holds a value after its bytes were moved out, so the flag stays 1 for a
    // part that was found, even an empty one. The length is taken here, before `following` is
    // moved on.
    std::string frame = pageWire::Writer(Kind::Arrived)
                            .text(address)
                            .number(bytes ? 1 : 0)
                            .textBefore(following.size())
                            .done();
    send(std::move(frame), std::move(following));
}

bool PageRenderer::poll() {
    if (!isRunning()) return false;
    bool happened = false;
    std::uint64_t ticks = 0;
    // Reading takes the expirations off the timer; unread, it would stay readable and wake the
    // loop again at once.
    if (::read(timer_, &ticks, sizeof ticks) > 0) happened = true;
    if (!outbox_.empty()) happened |= write();
    // write() and read() can each end the renderer, hence the fresh look before each further step.
    if (isRunning()) happened |= read();
    if (isRunning()) checkLimits();
    return happened || !isRunning();
}

void PageRenderer::watch(std::vector<pollfd>& descriptors) {
    if (!isRunning()) return;
    // POLLOUT is asked for just while something waits, since a socket with room is writable and
    // would keep waking the loop.
    descriptors.push_back({socket_, static_cast<short>(POLLIN | (outbox_.empty() ? 0 : POLLOUT)), 0});
    descriptors.push_back({timer_, POLLIN, 0});
}

void PageRenderer::armTimer() {
    if (timer_ < 0) return;
    // While it works, its memory is looked at every so often, and its time at the same beat.
    itimerspec beat{};
    if (isBusy_) {
        // The whole period goes into the nanoseconds, so kWatchPeriod must stay below one second.
        // When not busy, the zero value stops the timer.
        beat.it_interval.tv_nsec = std::chrono::nanoseconds(kWatchPeriod).count();
        beat.it_value = beat.it_interval;
    }
    timerfd_settime(timer_, 0, &beat, nullptr);
}

// The second number in statm is the resident size in pages: 25,600 pages of 4,096 bytes are
// 104,857,600 bytes. If it cannot be read the result is 0, which passes no limit as long as that
// is not negative.
std::int64_t PageRenderer::residentBytes() const {
    std::ifstream statm("/proc/" + std::to_string(process_) + "/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void PageRenderer::checkLimits() {
    if (residentBytes() > limits_.memory) return end("the page renderer passed its memory limit");
    // While it waits for a sheet that the game fetches, its time does not run; while it reads what it was
    // sent, each part read starts it again, and one that reads nothing is working on something else.
    if (isBusy_ && !parts_.isSheetAwaited() && Steady::now() > deadline_)
        return end("the page renderer passed its time limit");
}

// May be called more than once: what is freed is also reset, so a second call finds nothing to
// free. The height and text of the page are kept. The signal comes last, when isRunning() is
// already false and a listener may close the object.
void PageRenderer::end(const std::string& why) {
    const bool wasRunning = isRunning();
    if (wasRunning) {
        Reaper::getInstance().reap(process_);
        platform().loop().removeSource(*this);
    }
    process_ = -1;
    parts_.close();
    for (int* descriptor : {&socket_, &timer_}) {
        if (*descriptor >= 0) ::close(std::exchange(*descriptor, -1));
    }
    if (!slots_.empty()) munmap(slots_.data(), slots_.size());
    slots_ = {};
    shown_.reset();
    asked_.reset();
    outbox_.clear();
    outboxSent_ = 0;
    inbox_.clear();
    isBusy_ = false;
    if (!why.empty()) ended.emit(why);
}

}  // namespace brakkon
