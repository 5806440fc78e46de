// What a web page costs the game's frames: the worst frame while a page of many large ones loads, a frame
// of a page scrolled across the line where one tall picture ends and the next begins, the worst frame of a
// page that holds all that a page may against a plain notice's, and frames of a page swung from one tall
// picture to the other. Then pages that nobody here wrote, an operator's event page and hostile pages, each
// loaded, scrolled and closed against a plain notice: the worst frame, the time to the first paint, and what
// the game's heap keeps once the page has gone.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <malloc.h>

#include "Comparison.h"
#include "base/Numbers.h"
#include "engine/VexelView.h"
#include "platform/Gpu.h"
#include "platform/Loop.h"
#include "platform/PictureDecoder.h"
#include "platform/Pixel.h"
#include "platform/Stage.h"
#include "platform/pages/PageRenderer.h"
#include "platform/views/WebView.h"
#include "support/DocPages.h"
#include "support/EventPages.h"
#include "support/HostilePages.h"
#include "support/HttpServer.h"
#include "support/Pages.h"
#include "support/Pictures.h"
#include "support/ViewHarness.h"

namespace brakkon::bench {
namespace {

// A notice's view on a stage of 800 by 480.
constexpr Size kView{712, 384};
// And on one of 1280 by 720.
constexpr Size kWideStage{1280, 720};
constexpr Size kWideView{1138, 576};
constexpr int kLargePictures = 64;
// About 16 KiB of file each.
constexpr Size kLarge{2048, 2048};
constexpr Size kTall{700, 5900};
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
// More than any load takes.
constexpr int kMostFrames = 3000;
// More frames and seconds than any page takes to arrive, show and scroll, and than its renderer's time limit
// takes to end one that does not: a page that is not through by then has failed.
constexpr int kPageFrames = 30000;
constexpr double kPageSeconds = 60;

// Where a finger holds the page: in its view, a little above the middle.
Point fingerOn(Size view) {
    return {view.width / 2.0, view.height / 2.0 + 8};
}

// The processor time of the loop's thread alone: the pictures are decoded on another, and on a busy
// machine the slowest frame by the clock is only the one that had to wait for a core.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Or the rasteriser would draw on threads of its own, whose time the frames would not count.
bool isRasterisedOnTheLoop(benchmark::State& state) {
    const char* threads = std::getenv("LP_NUM_THREADS");
    if (threads && std::string_view(threads) == "0") return true;
    state.SkipWithError("Run with LP_NUM_THREADS=0.");
    return false;
}

// The page server stands in for another machine, and what it does is not the game's work: its time is kept
// apart, to be taken out of the frames. On this machine it is most of the cost of a large transfer, since the
// system delivers what a sender writes on the sender's own time.
class TimedSource final : public EventSource {
public:
    explicit TimedSource(EventSource& source) : source_(source) {}

    bool poll() override {
        const double start = threadSeconds();
        const bool happened = source_.poll();
        seconds_ += threadSeconds() - start;
        return happened;
    }
    void watch(std::vector<pollfd>& descriptors) override { source_.watch(descriptors); }
    bool isWorking() const override { return source_.isWorking(); }

    double seconds() const { return seconds_; }

private:
    EventSource& source_;
    double seconds_ = 0;
};

struct Pages : test::WithHttpServer, test::ViewHarness {
    explicit Pages(Size stage = PlatformConfig().stageSize, Size noticeView = kView)
        : ViewHarness(PlatformConfig{.stageSize = stage}), viewSize(noticeView) {
        Bitmap veilPicture({view->_width, view->_height});
        for (int y = 0; y < veilPicture.height(); ++y)
            std::ranges::fill(veilPicture.row(y), pixel::of(0x4A5AA0, 160));
        veil.setImage(veilPicture);
        gpu.setRasterising(true);
    }

    // As the loop runs it: what has arrived, then the frame, which is over once it has been rasterised; the
    // page server's time left out. With `afterEachEvent`, called after each event that the loop handles.
    double frame(const std::function<void()>& afterEachEvent = {}) {
        const double start = threadSeconds() - timedServer.seconds();
        while (loop.pump())
            if (afterEachEvent) afterEachEvent();
        clock().advance(Millis(1000 / Loop::kFramesPerSecond));
        loop.runFrame();
        gpu.finish();
        return threadSeconds() - timedServer.seconds() - start;
    }

    // Steps frames, each counted into `worst`, until the view shows what `isShown` looks for: a page is
    // painted away from the loop, and its paint comes a while after it was asked for. False when it does not
    // within the frames and seconds that any page is given.
    bool frameUntil(const std::function<bool(const Bitmap&)>& isShown, double& worst) {
        const auto start = std::chrono::steady_clock::now();
        for (int frames = 0; frames < kPageFrames; ++frames) {
            if (isShown(gpu.readPixels())) return true;
            if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(kPageSeconds)) break;
            worst = std::max(worst, frame());
        }
        return isShown(gpu.readPixels());
    }

    void drawVeil() {
        view->draw(veil, Placement{});
        gpu.finish();
    }

    Ref<WebView> open(const std::string& path) {
        const auto page = make<WebView>(viewSize);
        platform().stage().addChild(page);
        page->loadURL(server.address(path));
        return page;
    }

    Size viewSize;
    TimedSource timedServer{server};
    test::Serving serving{timedServer};
    Gpu& gpu = platform().gpu();
    Loop& loop = platform().loop();
    PictureDecoder& decoder = platform().pictures();
    TextureElement veil;
};

// The worst frame from a page's address until all of its `requests` have been answered and nothing is
// being decoded, and then while the view is taken to each of `scrolls`, resting at each.
double worstFrameOf(Pages& pages, const Ref<WebView>& page, std::size_t requests,
                    const std::vector<int>& scrolls) {
    double worst = 0;
    const auto untilStill = [&] {
        for (int quiet = 0, frames = 0; quiet < 3 && frames < kMostFrames; ++frames) {
            worst = std::max(worst, pages.frame());
            const PageRenderer* renderer = page->renderer();
            const bool isDone = pages.server.requests.size() >= requests && !pages.decoder.isWorking() &&
                                !(renderer && (renderer->isWorking() || renderer->isPainting()));
            quiet = isDone ? quiet + 1 : 0;
        }
    };
    untilStill();
    Stage& stage = platform().stage();
    const Point finger{356, 200};
    const int scrollAtPress = page->scroll();
    stage.press(finger);
    for (const int scroll : scrolls) {
        stage.move({finger.x, finger.y - (scroll - scrollAtPress)});
        untilStill();
    }
    stage.release(finger);
    return worst;
}

// From the page's address until every picture has arrived and the one in view is drawn.
void loadLargePictures(benchmark::State& state, Pages& pages) {
    const std::string large = test::solidPng(kLarge, kRed);
    std::string html;
    for (int i = 0; i < kLargePictures; ++i) {
        const std::string name = "large" + std::to_string(i) + ".png";
        pages.server.answers["/" + name] = {large};
        html += "<img src=" + name + ">";
    }
    pages.server.answers["/pictures"] = {html};

    const auto worstFrame = [&] {
        pages.server.requests.clear();
        const Ref<WebView> page = pages.open("/pictures");
        double worst = worstFrameOf(pages, page, kLargePictures + 1, {});
        if (!pages.frameUntil(
                [](const Bitmap& shown) { return shown.pixel(kView.width / 2, kView.height / 2) == kRed; },
                worst))
            state.SkipWithError("The first picture is not drawn.");
        page->dispose();
        pages.settle();
        return worst;
    };
    compareTimed(state, 6, worstFrame, [&] { pages.drawVeil(); });
}

// A page that holds all that a page may, loaded and scrolled to where its two tall pictures meet and on to
// its photos, against a plain notice loaded.
void pageAtTheBound(benchmark::State& state, Pages& pages) {
    const std::string bound = test::servePageAtTheBound(pages.server);
    const std::string plain = test::servePlainNotice(pages.server);
    const auto requestsOf = [&](const std::string& path) {
        return static_cast<std::size_t>(std::ranges::count_if(
            pages.server.answers, [&](const auto& answer) { return answer.first.starts_with(path); }));
    };
    const auto worstFrame = [&](const std::string& path, const std::vector<int>& scrolls) {
        pages.server.requests.clear();
        const Ref<WebView> page = pages.open(path);
        double worst = worstFrameOf(pages, page, requestsOf(path), scrolls);
        if (page->scroll() != (scrolls.empty() ? 0 : scrolls.back()) ||
            !pages.frameUntil([](const Bitmap& shown) { return shown.pixel(30, 20) != kWhite; }, worst))
            state.SkipWithError("The page is not shown where it was scrolled to.");
        page->dispose();
        pages.settle();
        return worst;
    };
    compareBothTimed(
        state, 3,
        [&] {
            return worstFrame(bound, {test::kPhotosAt / 2 - kView.height / 2, test::kPhotosAt});
        },
        [&] { return worstFrame(plain, {}); });
}

// The usual event page of two tall pictures, one under the other, with the boundary in the middle of the
// view and a finger on the page; null when the two are not both drawn. With `isAsWideAsTheView`, they are
// drawn as wide as the view, which on a wide one is larger than their own size.
Ref<WebView> holdAtTheBoundary(benchmark::State& state, Pages& pages, bool isAsWideAsTheView) {
    const std::string style = isAsWideAsTheView ? "display: block; width: 100%" : "display: block";
    pages.server.answers["/red.png"] = {test::solidPng(kTall, kRed)};
    pages.server.answers["/blue.png"] = {test::solidPng(kTall, kBlue)};
    pages.server.answers["/event"] = {"<body style='margin: 0'><img src=red.png style='" + style +
                                      "'><img src=blue.png style='" + style + "'></body>"};
    const Size view = pages.viewSize;
    const int tall = isAsWideAsTheView ? kTall.height * view.width / kTall.width : kTall.height;
    const Ref<WebView> page = pages.open("/event");
    pages.settle();
    Stage& stage = platform().stage();
    const double middle = view.width / 2.0;
    for (int scrolled = 0; scrolled < tall - view.height / 2; scrolled += 300) {
        stage.press({middle, view.height - 34.0});
        pages.step();
        stage.move({middle, view.height - 34.0 - std::min(300, tall - view.height / 2 - scrolled)});
        pages.step();
        stage.release({middle, 50});
        pages.step();
    }
    stage.press(fingerOn(view));
    for (int i = 0; i < 4; ++i) pages.frame();
    double worst = 0;
    if (pages.frameUntil(
            [&](const Bitmap& shown) {
                return shown.pixel(toInt32(middle), view.height / 2 - 42) == kRed &&
                       shown.pixel(toInt32(middle), view.height / 2 + 58) == kBlue;
            },
            worst))
        return page;
    state.SkipWithError(
        fmt::format("The two pictures are not both in view, scrolled to {} of {}.", page->scroll(), tall)
            .c_str());
    return nullptr;
}

// A finger on the page moves it up and down across the boundary.
void scrollAcrossTallPictures(benchmark::State& state, Pages& pages, bool isAsWideAsTheView = false) {
    const Ref<WebView> page = holdAtTheBoundary(state, pages, isAsWideAsTheView);
    if (!page) return;
    Stage& stage = platform().stage();
    const Point finger = fingerOn(pages.viewSize);
    int frames = 0;
    int drawn = 0;
    compareTimed(
        state, 6,
        [&] {
            // 16 pixels a frame, 4 frames each way.
            stage.move({finger.x, finger.y + 16 * (frames++ / 4 % 2 == 0 ? frames % 4 : 4 - frames % 4)});
            const double seconds = pages.frame();
            const Bitmap shown = pages.gpu.readPixels();
            drawn += shown.pixel(toInt32(finger.x), 10) == kRed &&
                     shown.pixel(toInt32(finger.x), pages.viewSize.height - 10) == kBlue;
            return seconds;
        },
        [&] { pages.drawVeil(); });
    stage.release(finger);
    state.counters["drawn"] = frames ? static_cast<double>(drawn) / frames : 0;
}

// A finger swings the page from the middle of one picture to the middle of the other every `period`
// frames; the counter `drawn` is the share of frames that draw the picture in view.
void swingBetweenTallPictures(benchmark::State& state, Pages& pages, int period) {
    const Ref<WebView> page = holdAtTheBoundary(state, pages, false);
    if (!page) return;
    Stage& stage = platform().stage();
    const Point finger = fingerOn(pages.viewSize);

    constexpr int kSwing = kTall.height / 2;
    int frames = 0;
    int drawn = 0;
    compareTimed(
        state, 6,
        [&] {
            if (frames % period == 0)
                stage.move({finger.x, finger.y + (frames / period % 2 == 0 ? kSwing : -kSwing)});
            ++frames;
            const double seconds = pages.frame();
            const std::uint32_t middle = pages.gpu.readPixels().pixel(kView.width / 2, kView.height / 2);
            drawn += middle == kRed || middle == kBlue;
            return seconds;
        },
        [&] { pages.drawVeil(); });
    stage.release(finger);
    state.counters["drawn"] = frames ? static_cast<double>(drawn) / frames : 0;
}

void PagePictures(benchmark::State& state) {
    if (!isRasterisedOnTheLoop(state)) return;
    if (state.range(0) == 5) {
        Pages pages(kWideStage, kWideView);
        return scrollAcrossTallPictures(state, pages, true);
    }
    Pages pages;
    switch (state.range(0)) {
        case 0:
            return loadLargePictures(state, pages);
        case 1:
            return scrollAcrossTallPictures(state, pages);
        case 2:
            return pageAtTheBound(state, pages);
        case 3:
            return swingBetweenTallPictures(state, pages, 8);
        default:
            return swingBetweenTallPictures(state, pages, 30);
    }
}
BENCHMARK(PagePictures)->Apply(asComparison)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5);

// Pages as they come from outside, each against a plain notice.

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What malloc has handed out and not had back.
double heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Only a frame that ends can be bounded, so a page that may hold one for ever is not run while a light one
// of its kind holds one for longer than this.
constexpr double kHeldFrame = 0.5;
// After it shows, for its pictures and late sheets.
constexpr int kQuietFrames = 10;
// A page's runs, each with a plain notice's: the heavier pages take seconds a run where a frame holds them.
constexpr int kPageRounds = 5;
// What a page closed may leave in the game's heap.
constexpr double kHeldHeap = 5 << 20;
// A finger scrolls a long page by this much a frame.
constexpr int kScrollStep = 48;
// What the view says of a page that was ended.
constexpr std::string_view kEnded = "페이지를 표시할 수 없습니다";

struct PageCase {
    std::string name;
    double target = 2;
    // Run only when a light page of its kind holds no frame for long.
    bool isHeavy = false;
    // It may be ended as one that costs too much, and the view say so: a hostile page.
    bool mayBeEnded = false;
    // Serves the page and returns its path.
    std::function<std::string(test::HttpServer&)> serve;
    // In its text once it has arrived.
    std::string words;
    // How far a finger scrolls it once it shows, a frame at a time.
    int scrollAcross = 0;
};

std::vector<PageCase> pageCases() {
    const auto doc = [](std::string path) { return [path](test::HttpServer&) { return path; }; };
    std::vector<PageCase> cases = {
        {.name = "RealPage", .serve = doc("/apache2-doc/manual/en/mod/mod_lua.html"), .words = "mod_lua"},
        {.name = "EventPage",
         .serve =
             [](test::HttpServer& server) {
                 return test::serveEventPage(server, test::kEventPages - 1).path;
             },
         .words = "참여하기"},
        {.name = "LongPageScrolled",
         .serve = doc("/apache2-doc/manual/en/mod/core.html"),
         .words = "AcceptFilter",
         .scrollAcross = 4800},
    };
    bool isLight = true;
    for (test::HostilePage& page : test::hostilePages()) {
        cases.push_back(
            {.name = "Hostile/" + page.name,
             .target = 3,
             .isHeavy = !isLight,
             .mayBeEnded = true,
             .serve = [page](test::HttpServer& server) { return test::serveHostilePage(server, page); },
             .words = std::string(test::HostilePage::kLastWords)});
        isLight = false;
    }
    return cases;
}

struct PageRun {
    // By the clock, since a frame that waits is as slow as one that works; and by the loop thread's
    // processor.
    double worstFrame = 0;
    double worstProcessor = 0;
    // From the page's request reaching the server to the end of the first frame that shows it.
    double firstPaint = 0;
    // Ended as one that costs too much, as the view says.
    bool isEnded = false;
    std::string failure;
};

struct PageFrames : Pages {
    PageFrames() {
        server.folder = test::kDocumentation;
        server.answers["/held"] = {.isHeld = true};
        const Ref<WebView> page = open("/held");
        for (int i = 0; i < 3; ++i) frame();
        blank = gpu.readPixels();
        page->dispose();
        settle();
    }

    bool differsFromBlank() {
        const Bitmap shown = gpu.readPixels();
        for (int y = 0; y < shown.height(); ++y)
            if (!std::ranges::equal(shown.row(y), blank.row(y))) return true;
        return false;
    }

    // Opens the page, steps frames until it shows and then some, scrolls it as asked, and closes it.
    PageRun run(const PageCase& page, const std::string& path) {
        PageRun result;
        const double start = wallSeconds();
        double requestedAt = -1;
        int frames = 0;
        const auto step = [&] {
            // The page server's work is left out here as well.
            const double began = wallSeconds() - timedServer.seconds();
            const double processor = frame([&] {
                if (requestedAt < 0 && !server.requests.empty()) requestedAt = wallSeconds();
            });
            result.worstFrame = std::max(result.worstFrame, wallSeconds() - timedServer.seconds() - began);
            result.worstProcessor = std::max(result.worstProcessor, processor);
            ++frames;
            return frames < kPageFrames && wallSeconds() - start < kPageSeconds;
        };
        server.requests.clear();
        const Ref<WebView> view = open(path);
        bool isShown = false;
        for (int quiet = 0; quiet < kQuietFrames && step();) {
            if (isShown) {
                ++quiet;
            } else if (view->caption().find(page.words) != std::string::npos && differsFromBlank()) {
                isShown = true;
                result.firstPaint = wallSeconds() - requestedAt;
            } else if (page.mayBeEnded && view->caption().starts_with(kEnded)) {
                isShown = true;
                result.isEnded = true;
            }
        }
        if (!isShown) {
            result.failure =
                fmt::format("Not shown within {} frames: the worst took {:.1f} ms. It shows: {:.60}", frames,
                            result.worstFrame * 1000, view->caption());
        } else if (page.scrollAcross > 0) {
            // Stroke after stroke from the bottom of the view to its top, one move a frame.
            Stage& stage = platform().stage();
            const double x = viewSize.width / 2.0;
            bool isWithinBounds = true;
            for (int moved = 0; moved < page.scrollAcross && isWithinBounds;) {
                double y = viewSize.height - 10.0;
                stage.press({x, y});
                for (; y - kScrollStep > 10 && moved < page.scrollAcross && isWithinBounds;
                     moved += kScrollStep) {
                    y -= kScrollStep;
                    stage.move({x, y});
                    isWithinBounds = step();
                }
                stage.release({x, y});
            }
            if (!isWithinBounds)
                result.failure = fmt::format("Not scrolled within {} frames: the worst took {:.1f} ms.",
                                             frames, result.worstFrame * 1000);
            else if (view->scroll() == 0)
                result.failure = "The page does not scroll.";
        }
        view->dispose();
        settle();
        return result;
    }

    Bitmap blank;
};

// The worst frame of a page from its address until it has shown, scrolled and closed, against a plain
// notice's; the time to its first paint; and what the game's heap holds after all its runs.
void runPageCase(benchmark::State& state, const PageCase& page) {
    if (!isRasterisedOnTheLoop(state)) return;
    // What a light page of a hostile kind did to a frame, once for the whole run.
    static std::optional<double> lightWorst;
    PageFrames pages;
    const std::vector<PageCase> cases = pageCases();
    const auto isLight = [](const PageCase& other) { return !other.isHeavy && other.target == 3; };
    if (page.isHeavy && !lightWorst) {
        const PageCase& light = *std::ranges::find_if(cases, isLight);
        lightWorst = pages.run(light, light.serve(pages.server)).worstFrame;
    }
    if (page.isHeavy && *lightWorst > kHeldFrame)
        return state.SkipWithError(
            fmt::format("Not run: a light page of a hostile kind held a frame for {:.0f} ms, "
                        "and this one could hold it for ever.",
                        *lightWorst * 1000)
                .c_str());
    const std::string plain = test::servePlainNotice(pages.server);
    const std::string path = page.serve(pages.server);
    const PageCase notice{.words = "봄맞이 이벤트"};
    pages.run(notice, plain);
    const double heapBefore = heapBytes();

    std::vector<double> firstPaints;
    double worstProcessor = 0;
    int ended = 0;
    compareBothTimed(
        state, page.target,
        [&] {
            const PageRun run = pages.run(page, path);
            if (!run.failure.empty()) state.SkipWithError(run.failure.c_str());
            if (run.isEnded)
                ++ended;
            else
                firstPaints.push_back(run.firstPaint);
            worstProcessor = std::max(worstProcessor, run.worstProcessor);
            return run.worstFrame;
        },
        [&] { return pages.run(notice, plain).worstFrame; });
    if (!state.counters.contains("ratio")) return;
    std::ranges::sort(firstPaints);
    const double heldHeap = heapBytes() - heapBefore;
    // Of the rounds, the warm one too, those in which the page was ended.
    state.counters["ended"] = ended;
    if (!firstPaints.empty()) state.counters["first_paint_ms"] = firstPaints[firstPaints.size() / 2] * 1000;
    state.counters["worst_processor_ms"] = worstProcessor * 1000;
    state.counters["heap_kept_mb"] = heldHeap / (1 << 20);
    const bool isFast = state.counters["ratio"] <= page.target;
    const bool isLean = heldHeap <= kHeldHeap;
    state.SetLabel(isFast && isLean ? "met"
                   : !isLean        ? (isFast ? "MISSED: heap" : "MISSED: frame and heap")
                                    : "MISSED: frame");
}

[[maybe_unused]] const bool kPageCases = [] {
    for (const PageCase& page : pageCases())
        benchmark::RegisterBenchmark(("WebPages/" + page.name).c_str(),
                                     [page](benchmark::State& state) { runPageCase(state, page); })
            ->UseManualTime()
            ->Iterations(kPageRounds)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace brakkon::bench
