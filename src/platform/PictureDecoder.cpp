#include "platform/PictureDecoder.h"

#include <algorithm>

#include <SDL_image.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "base/Object.h"
#include "platform/PictureFile.h"

namespace brakkon {

struct PictureDecoder::Request final : Activity {
    Request(PictureDecoder& decoder, std::uint64_t number, Callback<Pictures&> callback)
        : Activity(callback.owner()), host(decoder), serial(number), onDone(std::move(callback)) {}

    void onEnd() override { host.forget(serial); }

    PictureDecoder& host;
    std::uint64_t serial;
    Callback<Pictures&> onDone;
};

PictureDecoder::PictureDecoder(Loop& loop) : loop_(loop), signal_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    // The loaders start their libraries when first used. That happens here, on the loop's thread, so that
    // the worker only ever finds them started.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    loop_.addSource(*this);
}

PictureDecoder::~PictureDecoder() {
    while (!waiting_.empty()) {
        const std::shared_ptr<Request> request = waiting_.begin()->second;
        request->end();
    }
    loop_.removeSource(*this);
    // A picture that is being decoded is finished first: a decoder cannot be stopped half-way.
    worker_.request_stop();
    worker_.join();
    ::close(signal_);
}

std::optional<Size> PictureDecoder::sizeOf(ByteView file) {
    const std::optional<PictureFile> facts = PictureFile::read(file);
    if (!facts || std::int64_t{facts->size.width} * facts->size.height > Bitmap::kMostOutsidePixels)
        return std::nullopt;
    return facts->size;
}

Handle PictureDecoder::decode(Order order, Callback<Pictures&> onDone) {
    const std::uint64_t serial = nextSerial_++;
    const auto request = std::make_shared<Request>(*this, serial, std::move(onDone));
    if (!request->isActive()) return Handle(request);
    waiting_.emplace(serial, request);
    ++unanswered_;
    {
        const std::lock_guard hold(lock_);
        tasks_.push_back({serial, std::move(order)});
    }
    wake_.notify_one();
    return Handle(request);
}

void PictureDecoder::forget(std::uint64_t serial) {
    waiting_.erase(serial);
    // One that has not been started never is; one that has is dropped when it comes back.
    const std::lock_guard hold(lock_);
    unanswered_ -=
        static_cast<int>(std::erase_if(tasks_, [serial](const Task& task) { return task.serial == serial; }));
}

std::size_t PictureDecoder::queued() const {
    const std::lock_guard hold(lock_);
    return tasks_.size();
}

bool PictureDecoder::poll() {
    std::uint64_t count = 0;
    if (::read(signal_, &count, sizeof count) != sizeof count) return false;
    std::vector<Result> results;
    {
        const std::lock_guard hold(lock_);
        results.swap(results_);
    }
    unanswered_ -= static_cast<int>(results.size());
    for (Result& result : results) {
        if (loop_.exitCode()) break;
        const auto found = waiting_.find(result.serial);
        if (found == waiting_.end()) continue;
        const std::shared_ptr<Request> request = found->second;
        request->end();
        request->onDone(result.pictures);
        Object::collectGarbage();
    }
    return true;
}

void PictureDecoder::watch(std::vector<pollfd>& descriptors) {
    descriptors.push_back({signal_, POLLIN, 0});
}

PictureDecoder::Pictures PictureDecoder::decodeAll(const Order& order) {
    std::optional<Bitmap> picture = Bitmap::decode(*order.file, Bitmap::kMostOutsidePixels);
    if (!picture || picture->size() != order.size) return {};
    Pictures pictures;
    for (std::size_t i = 0; i < order.drawn.size(); ++i) {
        const bool isLast = i + 1 == order.drawn.size();
        pictures.push_back(isLast && order.drawn[i] == order.size ? std::move(*picture)
                                                                  : picture->scaled(order.drawn[i]));
    }
    return pictures;
}

void PictureDecoder::work(const std::stop_token& stop) {
    // The decoders leave their errors in storage of the thread's own, which SDL frees by itself only for
    // threads that it started.
    struct ThreadStorage {
        ~ThreadStorage() { SDL_TLSCleanup(); }
    } const storage;
    for (;;) {
        Task task{};
        {
            std::unique_lock hold(lock_);
            if (!wake_.wait(hold, stop, [this] { return !tasks_.empty(); })) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Only this order's picture is held at its full size, and it is let go of before the next starts.
        Result result{task.serial, {}};
        try {
            result.pictures = decodeAll(task.order);
        } catch (...) {
            // Out of memory, say, for this picture: it is refused, and the game goes on.
            result.pictures.clear();
        }
        {
            const std::lock_guard hold(lock_);
            results_.push_back(std::move(result));
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(signal_, &one, sizeof one);
    }
}

}  // namespace brakkon
