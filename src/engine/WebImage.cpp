#include "engine/WebImage.h"

#include <cmath>
#include <utility>

#include "base/Url.h"
#include "engine/VexelView.h"
#include "platform/Http.h"
#include "platform/PictureDecoder.h"
#include "platform/Platform.h"

namespace brakkon {
namespace {

// The picture sits inside a frame that is one pixel wide.
constexpr double kInset = 1;

}  // namespace

WebImage::WebImage(const std::string& url, int width, int height) : requested_{width, height} {
    // The address is another player's word.
    if (isWebAddress(url)) platform().http().send({.url = url}, {this, &WebImage::onFetched});
}

void WebImage::onFetched(const HttpResponse& response) {
    // A photo host may send a large picture, and a list's rows send for theirs together: only the header is
    // read here, and the pixels are decoded away from the frames, once, at the size drawn.
    const std::optional<Size> own = response.ok ? PictureDecoder::sizeOf(response.body) : std::nullopt;
    if (!own) return;
    const Size drawn{requested_.width > 0 ? requested_.width : own->width,
                     requested_.height > 0 ? requested_.height : own->height};
    const auto onDecoded = [this](PictureDecoder::Pictures& pictures) {
        if (!pictures.empty()) texture_.setImage(std::move(pictures.front()));
    };
    platform().pictures().decode({std::make_shared<const Bytes>(response.body), *own, {drawn}},
                                 {this, onDecoded});
}

void WebImage::render(VexelView& view) {
    if (!visble || !texture_.tex) return;
    const Point corner{std::trunc(absoluteX()) + kInset, std::trunc(absoluteY()) + kInset};
    if (_mask) {
        renderClipped(view, corner, _mask->rect);
    } else {
        view.draw(texture_, Placement{.position = corner, .alpha = alpha});
    }
}

void WebImage::renderClipped(VexelView& view, Point corner, const Rect& mask) const {
    const double y = absoluteY();
    const double side = texture_.rect.height;
    const double maskTop = mask.y - kInset + (parentLayer ? HardwareInfo::START_Y : 0);
    const double maskBottom = maskTop + mask.height;
    const double topCut = y < maskTop ? (maskTop - y) / side : 0;
    const double bottomCut = y + texture_.height > maskBottom ? (y + side - maskBottom) / side : 0;
    const double fraction = cutToThreeDecimals(1 - topCut - bottomCut);
    if (fraction <= 0) return;

    const double top = y < maskTop ? std::trunc(maskTop) + kInset : corner.y;
    const auto vertex = [&](double u, double atY, double v) {
        return Vertex{static_cast<float>(corner.x + u * texture_.rect.width), static_cast<float>(atY),
                      static_cast<float>(u), static_cast<float>(v), static_cast<float>(alpha)};
    };
    const double bottom = top + side * fraction;
    const double vTop = cutToThreeDecimals(topCut);
    const double vBottom = 1 - cutToThreeDecimals(bottomCut);
    view.draw(texture_, Quad{vertex(0, bottom, vBottom), vertex(0, top, vTop), vertex(1, top, vTop),
                             vertex(1, bottom, vBottom)});
}

void WebImage::onDispose() {
    texture_.dispose();
    IDisplayObject::onDispose();
}

}  // namespace brakkon
