#include "platform/views/PageResources.h"

#include <algorithm>

#include "base/Url.h"
#include "platform/Http.h"
#include "platform/Platform.h"

namespace brakkon {
namespace {

// A page comes from outside, and must not be able to ask for all of our memory.
constexpr std::size_t kMaxResources = 64;
constexpr int kMaxScaledSide = 4096;
// One picture may stand in a page at a few sizes.
constexpr std::size_t kMaxSizesOfOnePicture = 4;

}  // namespace

PageResources::Resource* PageResources::request(const std::string& address, bool isPicture) {
    if (const auto found = resources_.find(address); found != resources_.end()) return &found->second;
    if (!isWebAddress(address) || resources_.size() == kMaxResources) return nullptr;
    Resource& resource = resources_[address];
    const auto onAnswer = [this, &resource, isPicture](const HttpResponse& answer) {
        if (!answer.ok) return;
        if (isPicture) {
            // Read once to know that it can be drawn and at what size; its pixels wait until it is drawn.
            if (const std::optional<Bitmap> picture = Bitmap::decode(answer.body, Bitmap::kMostOutsidePixels)) {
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
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxScaledSide)
        return nullptr;
    std::vector<Bitmap>& shown = resource->shown;
    const auto found = std::ranges::find(shown, size, &Bitmap::size);
    if (found != shown.end()) return &*found;

    std::optional<Bitmap> picture = Bitmap::decode(resource->file);
    if (!picture) return nullptr;
    if (shown.size() == kMaxSizesOfOnePicture) shown.erase(shown.begin());
    shown.push_back(picture->scaled(size));
    return &shown.back();
}

std::string PageResources::styleSheet(const std::string& address) {
    const Resource* resource = request(address, false);
    return resource ? resource->text : "";
}

}  // namespace brakkon
