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

}  // namespace

PageResources::Resource* PageResources::request(const std::string& address, bool isPicture) {
    if (const auto found = resources_.find(address); found != resources_.end()) return &found->second;
    if (!isWebAddress(address) || resources_.size() == kMaxResources) return nullptr;
    Resource& resource = resources_[address];
    const auto onAnswer = [this, &resource, isPicture](const HttpResponse& answer) {
        if (!answer.ok) return;
        if (isPicture) {
            resource.picture = Bitmap::decode(answer.body);
            pictureArrived.emit();
        } else {
            resource.text = asText(answer.body);
            styleSheetArrived.emit();
        }
    };
    platform().http().send({.url = address}, {this, onAnswer});
    return &resource;
}

const Bitmap* PageResources::picture(const std::string& address) {
    const Resource* resource = request(address, true);
    return resource && resource->picture ? &*resource->picture : nullptr;
}

const Bitmap* PageResources::picture(const std::string& address, Size size) {
    const Bitmap* original = picture(address);
    if (!original || original->size() == size) return original;
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kMaxScaledSide)
        return nullptr;
    Bitmap& scaled = resources_.at(address).scaled;
    if (scaled.size() != size) scaled = original->scaled(size);
    return &scaled;
}

std::string PageResources::styleSheet(const std::string& address) {
    const Resource* resource = request(address, false);
    return resource ? resource->text : "";
}

}  // namespace brakkon
