#include "platform/views/PageResources.h"

#include <algorithm>

#include "base/Url.h"
#include "platform/Http.h"
#include "platform/PictureDecoder.h"
#include "platform/Platform.h"

namespace brakkon {
namespace {

// A page comes from outside, and must not be able to ask for all of our memory.
constexpr std::size_t kMaxResources = 64;
// Pictures that are drawn as wide as the view fill a page of this many views.
constexpr std::int64_t kViewsOfPictures = 16;
// The bound above holds for everything that the present paint does not draw. What one paint draws may go
// over it, up to this many times it: two pictures that each nearly fill it, say, on either side of the
// line where one ends and the next begins, which the view shows together.
constexpr std::int64_t kMostInOnePaint = 2;

std::int64_t pixelsOf(Size size) {
    return std::int64_t{size.width} * size.height;
}

}  // namespace

PageResources::PageResources(Size view)
    : mostShownPixels_(kViewsOfPictures * pixelsOf(view)), viewHeight_(view.height) {}

PageResources::Resource* PageResources::request(const std::string& address, bool isPicture) {
    if (const auto found = resources_.find(address); found != resources_.end()) return &found->second;
    if (!isWebAddress(address) || resources_.size() == kMaxResources) return nullptr;
    Resource& resource = resources_[address];
    const auto onAnswer = [this, &resource, isPicture](const HttpResponse& answer) {
        if (!answer.ok) return;
        if (isPicture) {
            // Its header tells whether it can be drawn and at what size; its pixels wait until it is drawn.
            if (const std::optional<Size> size = PictureDecoder::sizeOf(answer.body)) {
                resource.file = std::make_shared<const Bytes>(answer.body);
                resource.size = size;
            }
            pictureArrived.emit();
        } else {
            resource.text = asText(answer.body);
            styleSheetArrived.emit();
        }
    };
    platform().http().send({.url = address}, {this, onAnswer});
    return &resource;
}

std::optional<Size> PageResources::pictureSize(const std::string& address) {
    const Resource* resource = request(address, true);
    return resource ? resource->size : std::nullopt;
}

void PageResources::beginLayout() {
    boxes_.clear();
}

void PageResources::drawnAt(const std::string& address, Size size, int top, int bottom) {
    if (std::min(size.width, size.height) >= 1) boxes_[address].push_back({size, top, bottom});
}

void PageResources::beginPaint(int top) {
    ++paint_;
    viewTop_ = top;
}

bool PageResources::isShown(const std::string& address, Size size) const {
    return std::ranges::any_of(
        shown_, [&](const Shown& shown) { return shown.address == address && shown.size == size; });
}

std::vector<Size> PageResources::otherSizes(const std::string& address,
                                            const std::vector<Size>& inView) const {
    const auto found = boxes_.find(address);
    if (found == boxes_.end()) return {};
    // How far a box is from the view, as the page scrolls.
    const auto away = [this](const Box& box) {
        return std::max({0, viewTop_ - box.bottom, box.top - (viewTop_ + viewHeight_)});
    };
    std::vector<Box> boxes = found->second;
    std::ranges::stable_sort(boxes, {}, away);
    std::vector<Size> sizes;
    for (const Box& box : boxes) {
        if (std::ranges::find(inView, box.size) == inView.end() &&
            std::ranges::find(sizes, box.size) == sizes.end())
            sizes.push_back(box.size);
    }
    return sizes;
}

void PageResources::endPaint() {
    for (auto& [address, sizes] : std::exchange(toDecode_, {})) {
        // The same file is decoded for the sizes at which the page draws it out of view, as long as they fit
        // within the bound with all else that this paint draws: scrolling to them then decodes nothing.
        for (const Size size : otherSizes(address, sizes)) {
            const std::int64_t pixels = pixelsOf(size);
            if (isShown(address, size) || !makeRoom(pixels, mostShownPixels_)) continue;
            // Among those of the present paint, so that nothing else that it asks for pushes it out.
            shown_.push_front({address, size, std::nullopt, paint_});
            shownPixels_ += pixels;
            sizes.push_back(size);
        }
        const Resource& resource = resources_.at(address);
        const auto onDecoded = [this, address, sizes](std::vector<Bitmap>& pictures) {
            decoded(address, sizes, pictures);
        };
        platform().pictures().decode({resource.file, *resource.size, sizes}, {this, onDecoded});
    }
    // What this paint no longer draws goes back within the usual bound.
    makeRoom(0, 0);
}

bool PageResources::makeRoom(std::int64_t pixels, std::int64_t most) {
    // Those that the present paint draws are all in front of the others.
    while (shownPixels_ + pixels > mostShownPixels_ && !shown_.empty() && shown_.back().paint != paint_) {
        shownPixels_ -= pixelsOf(shown_.back().size);
        shown_.pop_back();
    }
    return shownPixels_ + pixels <= most;
}

const Bitmap* PageResources::picture(const std::string& address, Size size) {
    Resource* resource = request(address, true);
    if (!resource || !resource->size) return nullptr;
    const std::int64_t pixels = pixelsOf(size);
    if (std::min(size.width, size.height) < 1 || pixels > mostShownPixels_) return nullptr;
    const auto isIt = [&](const Shown& shown) { return shown.address == address && shown.size == size; };
    if (const auto found = std::ranges::find_if(shown_, isIt); found != shown_.end()) {
        shown_.splice(shown_.begin(), shown_, found);
        found->paint = paint_;
        return found->picture ? &*found->picture : nullptr;
    }

    if (!makeRoom(pixels, kMostInOnePaint * mostShownPixels_)) return nullptr;
    shown_.push_front({address, size, std::nullopt, paint_});
    shownPixels_ += pixels;
    toDecode_[address].push_back(size);
    return nullptr;
}

void PageResources::decoded(const std::string& address, const std::vector<Size>& sizes,
                            std::vector<Bitmap>& pictures) {
    if (pictures.empty()) {
        // Its file does not hold what its header claims: like any picture that cannot be had, it is never
        // drawn and takes no room, so the page is laid out again without it.
        Resource& resource = resources_.at(address);
        resource.size.reset();
        resource.file.reset();
        shown_.remove_if([&](const Shown& shown) {
            if (shown.address != address) return false;
            shownPixels_ -= pixelsOf(shown.size);
            return true;
        });
        pictureArrived.emit();
        return;
    }
    bool isAnyReady = false;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // One that was dropped while it was decoded is not kept.
        const auto waits = [&](const Shown& shown) {
            return shown.address == address && shown.size == sizes[i] && !shown.picture;
        };
        if (const auto found = std::ranges::find_if(shown_, waits); found != shown_.end()) {
            found->picture = std::move(pictures[i]);
            isAnyReady = true;
        }
    }
    if (isAnyReady) pictureReady.emit();
}

std::string PageResources::styleSheet(const std::string& address) {
    const Resource* resource = request(address, false);
    return resource ? resource->text : "";
}

}  // namespace brakkon
