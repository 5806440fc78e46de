#include "platform/PictureDecoder.h"

#include <algorithm>
#include <atomic>
#include <system_error>

#include <SDL.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "base/Object.h"
#include "platform/PictureFile.h"
#include "platform/PictureReaders.h"

namespace brakkon {
namespace {

std::atomic<std::uint64_t> abandonedDecodes{0};

}  // namespace

struct PictureDecoder::Request final : Activity {
    Request(PictureDecoder& decoder, std::uint64_t number, Callback<Pictures&> callback)
        : Activity(callback.owner()), host(decoder), serial(number), onDone(std::move(callback)) {}

    void onEnd() override { host.forget(serial); }

    PictureDecoder& host;
    std::uint64_t serial;
    Callback<Pictures&> onDone;
};

PictureDecoder::PictureDecoder(Loop& loop) : loop_(loop) {
    loop_.addSource(*this);
}

PictureDecoder::~PictureDecoder() {
    while (!waiting_.empty()) {
        const std::shared_ptr<Request> request = waiting_.begin()->second;
        request->end();
    }
    loop_.removeSource(*this);
    // The picture in hand, if any, is abandoned before its next row.
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
    if (signal_ >= 0) ::close(signal_);
}

std::optional<Size> PictureDecoder::sizeOf(ByteView file) {
    const std::optional<PictureFile> facts = PictureFile::read(file);
    if (!facts) return std::nullopt;
    return facts->size;
}

bool PictureDecoder::start() {
    if (worker_.joinable()) return true;
    if (signal_ < 0) signal_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (signal_ < 0) return false;
    try {
        worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

Handle PictureDecoder::decode(Order order, Callback<Pictures&> onDone) {
    const std::uint64_t serial = nextSerial_++;
    const auto request = std::make_shared<Request>(*this, serial, std::move(onDone));
    if (!request->isActive()) return Handle(request);
    // Whatever takes memory comes first, so that running out of it leaves nothing half done.
    Jobs job;
    job.push_back({serial, std::move(order), {}, {}});
    waiting_.emplace(serial, request);
    if (!start()) {
        // Without a thread or a way to hear from it, the picture is refused as one that cannot be decoded;
        // the next order tries again.
        pending_.splice(pending_.end(), job);
        return Handle(request);
    }
    {
        const std::lock_guard hold(lock_);
        queued_.splice(queued_.end(), job);
    }
    ++unanswered_;
    wake_.notify_one();
    return Handle(request);
}

void PictureDecoder::forget(std::uint64_t serial) {
    waiting_.erase(serial);
    std::erase_if(pending_, [serial](const Job& job) { return job.serial == serial; });
    // One that has not been started never is; one that has is abandoned, and dropped when it comes back.
    const std::lock_guard hold(lock_);
    unanswered_ -=
        static_cast<int>(std::erase_if(queued_, [serial](const Job& job) { return job.serial == serial; }));
    if (inHand_ && inHand_->serial == serial) inHand_->stop.request_stop();
}

std::size_t PictureDecoder::queued() const {
    const std::lock_guard hold(lock_);
    return queued_.size();
}

bool PictureDecoder::isDecoding() const {
    const std::lock_guard hold(lock_);
    return inHand_ != nullptr;
}

std::uint64_t PictureDecoder::abandoned() {
    return abandonedDecodes.load();
}

bool PictureDecoder::poll() {
    std::uint64_t count = 0;
    const bool isSignalled = signal_ >= 0 && ::read(signal_, &count, sizeof count) == sizeof count;
    if (!isSignalled && pending_.empty()) return false;
    Jobs done;
    done.splice(done.end(), pending_);
    if (isSignalled) {
        Jobs fromWorker;
        {
            const std::lock_guard hold(lock_);
            fromWorker.splice(fromWorker.end(), done_);
        }
        unanswered_ -= static_cast<int>(fromWorker.size());
        done.splice(done.end(), fromWorker);
    }
    // Should a callback throw, the rest of the batch is answered at the next poll.
    struct KeepTheRest {
        ~KeepTheRest() { pending.splice(pending.begin(), rest); }
        Jobs& pending;
        Jobs& rest;
    } const keep{pending_, done};
    while (!done.empty() && !loop_.exitCode()) {
        const auto found = waiting_.find(done.front().serial);
        if (found == waiting_.end()) {
            done.pop_front();
            continue;
        }
        const std::shared_ptr<Request> request = found->second;
        Pictures pictures = std::move(done.front().pictures);
        done.pop_front();
        request->end();
        request->onDone(pictures);
        Object::collectGarbage();
    }
    return true;
}

void PictureDecoder::watch(std::vector<pollfd>& descriptors) {
    if (signal_ >= 0) descriptors.push_back({signal_, POLLIN, 0});
}

PictureDecoder::Pictures PictureDecoder::decodeAll(const Order& order, const std::stop_token& stop) {
    const std::optional<PictureFile> facts = PictureFile::read(*order.file);
    if (!facts || facts->size != order.size) return {};
    // A picture of more pixels than are decoded whole is decoded no larger than it is drawn.
    Size at = facts->size;
    if (std::int64_t{at.width} * at.height > Bitmap::kMostOutsidePixels) {
        Size largest{1, 1};
        for (const Size drawn : order.drawn) {
            largest = {std::max(largest.width, drawn.width), std::max(largest.height, drawn.height)};
        }
        at = {std::min(largest.width, at.width), std::min(largest.height, at.height)};
    }
    std::optional<Bitmap> picture = picture::readPicture(*order.file, *facts, at, stop);
    if (!picture) return {};
    Pictures pictures;
    for (std::size_t i = 0; i < order.drawn.size(); ++i) {
        if (stop.stop_requested()) return {};
        const bool isLast = i + 1 == order.drawn.size();
        pictures.push_back(isLast && order.drawn[i] == picture->size() ? std::move(*picture)
                                                                       : picture->scaled(order.drawn[i]));
    }
    return pictures;
}

void PictureDecoder::work(const std::stop_token& stop) {
    // Scaling leaves its errors in storage of the thread's own, which SDL frees by itself only for threads
    // that it started.
    struct ThreadStorage {
        ~ThreadStorage() { SDL_TLSCleanup(); }
    } const storage;
    for (;;) {
        Jobs hand;
        {
            std::unique_lock hold(lock_);
            if (!wake_.wait(hold, stop, [this] { return !queued_.empty(); })) return;
            hand.splice(hand.end(), queued_, queued_.begin());
            inHand_ = &hand.front();
        }
        Job& job = hand.front();
        {
            const std::stop_callback onQuit(stop, [&job] { job.stop.request_stop(); });
            // Only this order's picture is held at its full size, and it is let go of before the next starts.
            try {
                job.pictures = decodeAll(job.order, job.stop.get_token());
            } catch (...) {
                // Out of memory, say, for this picture: it is refused, and the game goes on.
                job.pictures.clear();
            }
            if (job.pictures.empty() && job.stop.stop_requested()) ++abandonedDecodes;
        }
        // Handing it back takes no memory, so it cannot fail.
        {
            const std::lock_guard hold(lock_);
            inHand_ = nullptr;
            done_.splice(done_.end(), hand);
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(signal_, &one, sizeof one);
    }
}

}  // namespace brakkon
