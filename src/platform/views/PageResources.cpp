#include "platform/views/PageResources.h"

#include <algorithm>

#include "base/Url.h"
#include "platform/Http.h"
#include "platform/Platform.h"

namespace brakkon {
namespace {

// A page comes from outside, and must not be able to ask for all of our memory.
constexpr std::size_t kMaxResources = 64;
// Pictures that are drawn as wide as the view fill a page of this many views.
constexpr std::int64_t kViewsOfPictures = 16;

std::int64_t pixelsOf(Size size) {
    return std::int64_t{size.width} * size.height;
}

}  // namespace

PageResources::PageResources(Size view) : mostShownPixels_(kViewsOfPictures * pixelsOf(view)) {}

PageResources::Resource* PageResources::request(const std::string& address, bool isPicture) {
    if (const auto found = resources_.find(address); found != resources_.end()) return &found->second;
    if (!isWebAddress(address) || resources_.size() == kMaxResources) return nullptr;
    Resource& resource = resources_[address];
    const auto onAnswer = [this, &resource, isPicture](const HttpResponse& answer) {
        if (!answer.ok) return;
        if (isPicture) {
            // Read once to know that it can be drawn and at what size; its pixels wait until it is drawn.
            if (const std::optional<Bitmap> picture =
                    Bitmap::decode(answer.body, Bitmap::kMostOutsidePixels)) {
                resource.file = answer.body;
                resource.size = picture->size();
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

const Bitmap* PageResources::picture(const std::string& address, Size size) {
    Resource* resource = request(address, true);
    if (!resource || !resource->size) return nullptr;
    if (std::min(size.width, size.height) < 1 || pixelsOf(size) > mostShownPixels_) return nullptr;
    const auto isIt = [&](const Shown& shown) {
        return shown.address == address && shown.picture.size() == size;
    };
    if (const auto found = std::ranges::find_if(shown_, isIt); found != shown_.end()) {
        shown_.splice(shown_.begin(), shown_, found);
        return &found->picture;
    }

    const std::optional<Bitmap> picture = Bitmap::decode(resource->file);
    if (!picture) return nullptr;
    for (shownPixels_ += pixelsOf(size); shownPixels_ > mostShownPixels_; shown_.pop_back())
        shownPixels_ -= pixelsOf(shown_.back().picture.size());
    shown_.push_front({address, picture->scaled(size)});
    return &shown_.front().picture;
}

std::string PageResources::styleSheet(const std::string& address) {
    const Resource* resource = request(address, false);
    return resource ? resource->text : "";
}

}  // namespace brakkon
