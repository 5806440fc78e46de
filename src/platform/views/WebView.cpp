#include "platform/views/WebView.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Charset.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Url.h"
#include "platform/Font.h"
#include "platform/Http.h"
#include "platform/Pixel.h"
#include "platform/Platform.h"
#include "platform/pages/PageRenderer.h"
#include "platform/views/PageBound.h"
#include "platform/views/Painting.h"

namespace brakkon {
namespace {

// A finger that moves less than this is tapping.
constexpr double kDragThreshold = 8;
constexpr int kWheelStep = 48;
// The band that the renderer paints reaches this many views above the view and as many below, and a new one
// is asked for once the view comes within half a view of its edge.
constexpr double kViewsAround = 1;
constexpr TextStyle kHeading{.size = 26};
constexpr TextStyle kLine{.size = 20, .leading = 6};
constexpr std::uint32_t kWordsColor = 0xFFFFFF;

// The game's own words where a page cannot be shown, by why.
constexpr const char* kUnreachable = "페이지를 불러올 수 없습니다.\n네트워크 상태를 확인해 주세요.";
constexpr const char* kUnshown = "페이지를 표시할 수 없습니다.\n이 페이지는 열 수 없는 내용을 담고 있습니다.";

}  // namespace

WebView::WebView(Size size) : View(size) {
    setTouchable(true);
}

WebView::~WebView() = default;

int WebView::bandHeight() const {
    return toInt32(size().height * (1 + 2 * kViewsAround));
}

void WebView::endRenderer() {
    PageRenderer::close(std::move(renderer_));
}

void WebView::loadURL(const std::string& address) {
    load_.cancel();
    endRenderer();
    failure_ = Failure::None;
    location_ = address;
    scroll_ = 0;
    invalidate();
    if (!isWebAddress(address)) return fail(Failure::Unreachable);
    // A page longer than its cap shows as far as it fits.
    load_ = platform().http().send({.url = address, .maxSize = pageBound::kText, .keepsWhatFits = true},
                                   {this, &WebView::onAnswer});
}

void WebView::onAnswer(const HttpResponse& answer) {
    location_ = answer.url;
    if (!answer.ok) {
        platform().logged.emit("a page cannot be had (" + std::to_string(answer.status) + "): " + location_);
        return fail(Failure::Unreachable);
    }
    if (answer.isCut)
        platform().logged.emit("a page is past its cap, and shows as far as it fits: " + location_);
    renderer_ = std::make_unique<PageRenderer>(size(), bandHeight(), platform().pageLimits());
    renderer_->laid.connect(this, [this] {
        setScroll(scroll_);
        followView(true);
    });
    renderer_->painted.connect(this, [this] { invalidate(); });
    renderer_->linked.connect(this, [this](const std::string& link) {
        if (isWebAddress(link)) loadURL(link);
    });
    renderer_->ended.connect(this, [this](const std::string& why) {
        platform().logged.emit(why + ": " + location_);
        fail(Failure::Unshown);
    });
    // In the set that the page declares, in its answer's header or in itself. A page within its cap may pass
    // it once in UTF-8, where each Korean character takes a byte more than in EUC-KR: it is cut there too,
    // between two characters, since the renderer takes no more.
    const std::string_view page = asText(answer.body);
    std::string text = asUtf8(page, declaredCharset(answer.contentType, page));
    if (std::ssize(text) > pageBound::kText) {
        std::size_t end = pageBound::kText;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.resize(end);
        platform().logged.emit("a page is past its cap in UTF-8, and shows as far as it fits: " + location_);
    }
    renderer_->open(location_, text);
}

void WebView::fail(Failure failure) {
    endRenderer();
    failure_ = failure;
    scroll_ = 0;
    invalidate();
}

std::string WebView::caption() const {
    if (failure_ != Failure::None) return failure_ == Failure::Unreachable ? kUnreachable : kUnshown;
    return renderer_ ? renderer_->text() : "";
}

void WebView::setScroll(int offset) {
    const int height = renderer_ ? renderer_->height() : 0;
    offset = std::clamp(offset, 0, std::max(height - size().height, 0));
    if (std::exchange(scroll_, offset) == offset) return;
    invalidate();
    followView(false);
}

void WebView::followView(bool isAnew) {
    if (!renderer_) return;
    const int view = size().height;
    const int band = bandHeight();
    const int top =
        std::clamp(scroll_ - toInt32(view * kViewsAround), 0, std::max(renderer_->height() - band, 0));
    if (!isAnew) {
        const std::optional<PageRenderer::Band> shown = renderer_->band();
        const int margin = view / 2;
        const bool isNearTop = shown && shown->top > 0 && scroll_ < shown->top + margin;
        const bool isNearBottom =
            shown && shown->top + band < renderer_->height() && scroll_ + view > shown->top + band - margin;
        if (shown && !isNearTop && !isNearBottom) return;
    }
    renderer_->paint(top);
}

Bitmap WebView::paint() {
    Bitmap look(size());
    for (int y = 0; y < look.height(); ++y) std::ranges::fill(look.row(y), palette::kWhite | pixel::kOpaque);
    if (failure_ != Failure::None) {
        // Drawn by the game itself, since no renderer is there to draw it.
        fillShape(look, areaOf(size()), 0, palette::kPanel);
        const std::string words = failure_ == Failure::Unreachable ? kUnreachable : kUnshown;
        const std::size_t lineEnd = words.find('\n');
        const Font& font = platform().fonts().get("YGO");
        const Bitmap heading = font.render(plainText(words.substr(0, lineEnd), kWordsColor), kHeading);
        const Bitmap line = font.render(plainText(words.substr(lineEnd + 1), kWordsColor), kLine);
        const int top = (size().height - heading.height() - line.height()) / 2;
        paintOver(look, heading, (size().width - heading.width()) / 2, top);
        paintOver(look, line, (size().width - line.width()) / 2, top + heading.height());
        return look;
    }
    const std::optional<PageRenderer::Band> band = renderer_ ? renderer_->band() : std::nullopt;
    if (!band) return look;
    // The rows of the band that lie in the view; what the band does not reach stays blank until it comes.
    const int width = std::min(band->width, look.width());
    for (int y = 0; y < look.height(); ++y) {
        const int row = scroll_ + y - band->top;
        if (row < 0 || row >= band->height) continue;
        const std::uint32_t* from = band->pixels.data() + static_cast<std::size_t>(row) * band->width;
        std::memcpy(look.row(y).data(), from, static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
    paintScrollBar(look, scroll_, size().height, renderer_->height());
    return look;
}

void WebView::onPress(Point at) {
    pressedAt_ = at;
    scrollAtPress_ = scroll_;
    isDragging_ = false;
}

void WebView::onDrag(Point to) {
    const Point way = to - pressedAt_;
    isDragging_ |= std::hypot(way.x, way.y) > kDragThreshold;
    if (isDragging_) setScroll(scrollAtPress_ - toInt32(way.y));
}

bool WebView::onRelease(Point at) {
    if (isDragging_ || !View::onRelease(at)) return false;
    if (renderer_) renderer_->tap({at.x, at.y + scroll_});
    return true;
}

void WebView::onWheel(int stepsDown) {
    setScroll(scroll_ + stepsDown * kWheelStep);
}

void WebView::onDispose() {
    load_.cancel();
    endRenderer();
    View::onDispose();
}

}  // namespace brakkon
