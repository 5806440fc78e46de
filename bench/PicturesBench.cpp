// What a picture from outside that inflates far past its size costs the others: the wait of an ordinary
// picture ordered behind eight of them, and the wait for the decoder to end while it holds one, as when the
// game quits.
#include <chrono>
#include <thread>

#include <zlib.h>

#include "Comparison.h"
#include "platform/Loop.h"
#include "platform/PictureDecoder.h"
#include "platform/Platform.h"
#include "support/Pictures.h"
#include "support/ViewHarness.h"

namespace brakkon::bench {
namespace {

using namespace std::chrono_literals;

// One of the usual event notice's two pictures.
constexpr Size kOrdinary{700, 5900};
constexpr Size kLarge{2048, 2048};
// A frame at 30 frames a second.
constexpr auto kFrame = 33ms;

// A file of about 1 MB whose data inflates to 1 GiB of zeros, under a header of the given size.
Bytes inflatingPng(Size size) {
    static const Bytes deflated = [] {
        z_stream stream{};
        deflateInit(&stream, Z_BEST_COMPRESSION);
        Bytes out(2 << 20);
        const Bytes zeros(1 << 20, 0);
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        for (int i = 0; i < 1024; ++i) {
            stream.next_in = const_cast<Bytef*>(zeros.data());
            stream.avail_in = static_cast<uInt>(zeros.size());
            deflate(&stream, i == 1023 ? Z_FINISH : Z_NO_FLUSH);
        }
        out.resize(stream.total_out);
        deflateEnd(&stream);
        return out;
    }();
    return test::pngOfStream(size, deflated);
}

std::shared_ptr<const Bytes> shared(Bytes file) {
    return std::make_shared<const Bytes>(std::move(file));
}

struct Pictures : test::ViewHarness {
    // As a page orders them: only what its header admits.
    void order(PictureDecoder& decoder, const std::shared_ptr<const Bytes>& file, int& answered) {
        const std::optional<Size> size = PictureDecoder::sizeOf(*file);
        if (!size) return;
        decoder.decode({file, *size, {*size}},
                       {&orders, [&answered](PictureDecoder::Pictures&) { ++answered; }});
    }

    // Handles what arrives until the condition holds, waiting for the decoder in between.
    void handleUntil(const std::function<bool()>& condition) {
        Loop& loop = platform().loop();
        while (!condition()) {
            if (!loop.pump()) loop.awaitWork();
        }
    }

    Owner orders;
    const std::shared_ptr<const Bytes> ordinary = shared(test::pngOf(kOrdinary, {2, 8}));
    const std::shared_ptr<const Bytes> small = shared(inflatingPng({1, 1}));
    const std::shared_ptr<const Bytes> large = shared(inflatingPng(kLarge));
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// From its order until it has been answered: behind eight that inflate to 1 GiB each, four of either
// header, against behind eight honest files of the same sizes. Each should cost what its size needs.
void behindInflatingPictures(benchmark::State& state, Pictures& pictures) {
    PictureDecoder& decoder = platform().pictures();
    const auto ordinaryAfter = [&](const std::shared_ptr<const Bytes>& small,
                                   const std::shared_ptr<const Bytes>& large) {
        int answered = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 8; ++i) pictures.order(decoder, i % 2 == 0 ? small : large, answered);
        int ordinary = 0;
        pictures.order(decoder, pictures.ordinary, ordinary);
        pictures.handleUntil([&] { return ordinary == 1; });
        const double seconds = secondsSince(start);
        pictures.handleUntil([&] { return !decoder.isWorking(); });
        return seconds;
    };
    const auto honestSmall = shared(test::pngOf({1, 1}, {6, 8}));
    const auto honestLarge = shared(test::pngOf(kLarge, {6, 8}));
    compareBothTimed(
        state, 1.5, [&] { return ordinaryAfter(pictures.small, pictures.large); },
        [&] { return ordinaryAfter(honestSmall, honestLarge); });
}

// From the decoder's end, as the game's when it quits, while it holds one that inflates to 1 GiB, against a
// frame's time.
void quitWhileDecoding(benchmark::State& state, Pictures& pictures) {
    const auto quit = [&] {
        int answered = 0;
        std::optional<PictureDecoder> decoder(std::in_place, platform().loop());
        pictures.order(*decoder, pictures.large, answered);
        while (decoder->queued() > 0) std::this_thread::yield();
        // Well into its data.
        std::this_thread::sleep_for(5ms);
        const auto start = std::chrono::steady_clock::now();
        decoder.reset();
        return secondsSince(start);
    };
    compareTimed(state, 1, quit, [] { std::this_thread::sleep_for(kFrame); });
}

void InflatingPictures(benchmark::State& state) {
    Pictures pictures;
    if (state.range(0) == 0) {
        behindInflatingPictures(state, pictures);
    } else {
        quitWhileDecoding(state, pictures);
    }
}
BENCHMARK(InflatingPictures)->Apply(asComparison)->Arg(0)->Arg(1);

}  // namespace
}  // namespace brakkon::bench
