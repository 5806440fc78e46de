// Decodes pictures from outside the game on a thread of its own, so that a large one never holds up a
// frame. Only a file and the sizes wanted go there, and only pixels come back, as an event of the loop;
// nothing else of the game is touched from that thread.
//
//     if (const std::optional<Size> size = PictureDecoder::sizeOf(*file))
//         load_ = platform().pictures().decode({file, *size, {{55, 55}}}, {this, &Row::onDecoded});
//
// The one thread takes one order at a time, so at most one picture is held whole (no more than
// Bitmap::kMostOutsidePixels: a larger one is decoded no larger than the largest size at which it is drawn)
// while it is scaled; the orders that wait hold only their files. It is started
// with the first order, so that a start that shows no picture from outside pays nothing for it.
//
// An order whose owner ends, or whose handle is cancelled, never answers: if it is being decoded, the decode
// is abandoned before its next row, and what it has made is thrown away when it comes back. The decoder's
// end abandons the one in hand the same way, so quitting never waits for a large picture.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "base/Callback.h"
#include "platform/Bitmap.h"
#include "platform/Loop.h"

namespace brakkon {

class PictureDecoder final : public EventSource {
public:
    struct Order {
        std::shared_ptr<const Bytes> file;
        // The size that its header claims; a file that decodes to any other size is refused.
        Size size;
        // The sizes at which it is drawn. The file is decoded once for all of them.
        std::vector<Size> drawn;
    };

    // The pictures in the order of `drawn`, or none when the file cannot be decoded to its size, or when
    // decoding or scaling it fails in any other way, memory running out included.
    using Pictures = std::vector<Bitmap>;

    explicit PictureDecoder(Loop& loop);
    ~PictureDecoder() override;

    // The size that a file from outside claims in its header, read without decoding it; nothing when it
    // cannot be decoded (PictureFile).
    static std::optional<Size> sizeOf(ByteView file);

    // The file is read no larger than Bitmap::kMostOutsidePixels: one of more pixels at the largest of the
    // sizes at which it is drawn, and refused when that is larger still.
    Handle decode(Order order, Callback<Pictures&> onDone);

    bool poll() override;
    void watch(std::vector<pollfd>& descriptors) override;
    // Also while a picture is decoded whose order has ended, since its pixels are let go of only when
    // they come back.
    bool isWorking() const override { return unanswered_ > 0; }
    // How many orders wait for the worker, not yet started: for tests.
    std::size_t queued() const;
    // Whether the worker has an order in hand: for tests.
    bool isDecoding() const;
    // How many decodes the workers of all decoders have given up before their last row, since their order
    // or their decoder ended: for tests, which see by it that an end stops the decode in hand.
    static std::uint64_t abandoned();

private:
    struct Request;
    // An order from its queueing to its answer. It moves between the lists below and is never copied, so
    // that neither queueing it nor handing back its pictures takes memory once it is made.
    struct Job {
        std::uint64_t serial;
        Order order;
        // Asked for when the order ends, or the decoder does, while the job is in the worker's hands.
        std::stop_source stop;
        Pictures pictures;
    };
    using Jobs = std::list<Job>;

    // Starts the worker and the descriptor that it signals with, and says whether both are there.
    bool start();
    static Pictures decodeAll(const Order& order, const std::stop_token& stop);
    void work(const std::stop_token& stop);
    void forget(std::uint64_t serial);

    Loop& loop_;
    std::uint64_t nextSerial_ = 0;
    // Only on the loop's thread: what has not answered yet.
    std::map<std::uint64_t, std::shared_ptr<Request>> waiting_;
    // Jobs given to the worker that it has not given back.
    int unanswered_ = 0;
    // Only on the loop's thread: answers for the next poll, that come from no worker. An order that finds
    // no worker is refused, and the rest of a batch waits here when an answer's callback throws.
    Jobs pending_;

    // Shared with the worker, under the lock.
    mutable std::mutex lock_;
    std::condition_variable_any wake_;
    Jobs queued_;
    Jobs done_;
    Job* inHand_ = nullptr;

    // Readable while results wait for the loop; -1 until the first order.
    int signal_ = -1;
    // Last, so that it is joined before the rest goes.
    std::jthread worker_;
};

}  // namespace brakkon
