#include "platform/views/WebView.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Url.h"
#include "platform/Http.h"
#include "platform/Pixel.h"
#include "platform/Platform.h"
#include "platform/views/HtmlPage.h"
#include "platform/views/PageBound.h"
#include "platform/views/Painting.h"

namespace brakkon {
namespace {

// A finger that moves less than this is tapping.
constexpr double kDragThreshold = 8;
constexpr int kWheelStep = 48;

constexpr const char* kFailurePage =
    R"(<body style="background: #232b55; color: white; text-align: center; padding-top: 120px">)"
    "<h2>페이지를 불러올 수 없습니다.</h2>네트워크 상태를 확인해 주세요.</body>";

// Older Korean sites declare their encoding near the top.
std::string asUtf8(std::string_view html) {
    const std::string head = toLowerAscii(html.substr(0, 1024));
    const bool isLegacy =
        head.find("charset=euc-kr") != head.npos || head.find("charset=\"euc-kr") != head.npos;
    return isLegacy ? fromCp949(html) : std::string(html);
}

}  // namespace

WebView::WebView(Size size) : View(size) {
    setTouchable(true);
}

WebView::~WebView() = default;

void WebView::loadURL(const std::string& address) {
    load_.cancel();
    location_ = address;
    if (!isWebAddress(address)) return show(kFailurePage);
    load_ = platform().http().send({.url = address, .maxSize = pageBound::kText}, {this, &WebView::onAnswer});
}

void WebView::onAnswer(const HttpResponse& answer) {
    location_ = answer.url;
    show(answer.ok ? asUtf8(asText(answer.body)) : kFailurePage);
}

void WebView::show(std::string html) {
    disposeAndReset(page_);
    page_ = make<HtmlPage>(std::move(html), location_, size());
    page_->changed.connect(this, [this] {
        setScroll(scroll_);
        invalidate();
    });
    scroll_ = 0;
    invalidate();
}

std::string WebView::caption() const {
    return page_ ? page_->text() : "";
}

void WebView::setScroll(int offset) {
    offset = std::clamp(offset, 0, page_ ? std::max(page_->height() - size().height, 0) : 0);
    if (std::exchange(scroll_, offset) != offset) invalidate();
}

Bitmap WebView::paint() {
    Bitmap look(size());
    for (int y = 0; y < look.height(); ++y) std::ranges::fill(look.row(y), palette::kWhite | pixel::kOpaque);
    if (page_) {
        page_->paint(look, scroll_);
        paintScrollBar(look, scroll_, size().height, page_->height());
    }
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
    const std::string link = page_ ? page_->linkAt(toInt32(at.x), toInt32(at.y), scroll_) : "";
    if (isWebAddress(link)) loadURL(link);
    return true;
}

void WebView::onWheel(int stepsDown) {
    setScroll(scroll_ + stepsDown * kWheelStep);
}

void WebView::onDispose() {
    disposeAndReset(page_);
    View::onDispose();
}

}  // namespace brakkon
