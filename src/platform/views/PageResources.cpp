#include "platform/views/PageResources.h"

#include <algorithm>
#include <limits>

#include "base/Url.h"
#include "platform/Http.h"
#include "platform/PictureDecoder.h"
#include "platform/Platform.h"
#include "platform/views/PageBound.h"

namespace brakkon {
namespace {

// A page comes from outside, and must not be able to ask for all of our memory.
constexpr std::size_t kMaxResources = 64;
// As a browser does for one server. Each fetch may take whatever is left of the bound before it learns
// that it goes past, so fewer at once also means less held at once.
constexpr int kMostFetches = 6;
// The pictures within this many heights of the view, above it or below, are decoded before they come into
// it, so that a player who scrolls sees no blank.
constexpr int kNearViews = 2;
constexpr int kFar = std::numeric_limits<int>::max();

std::int64_t bytesOf(Size size) {
    return std::int64_t{size.width} * size.height * 4;
}

}  // namespace

PageResources::PageResources(Size view) : viewHeight_(view.height) {}

PageResources::Resource* PageResources::request(const std::string& address, Kind kind) {
    if (const auto found = resources_.find(address); found != resources_.end()) return &found->second;
    if (!isWebAddress(address) || resources_.size() == kMaxResources) return nullptr;
    Resource& resource = resources_[address];
    resource.kind = kind;
    toFetch_.push_back(address);
    startFetches();
    return &resource;
}

std::int64_t PageResources::held(Kind kind) const {
    std::int64_t bytes = 0;
    for (const auto& [address, resource] : resources_) {
        if (resource.kind == kind) bytes += resource.bytes;
    }
    return bytes;
}

void PageResources::holdPictures(bool isHeld) {
    arePicturesHeld_ = isHeld;
    startFetches();
}

void PageResources::startFetches() {
    const auto canStart = [this](const std::string& address) {
        return !arePicturesHeld_ || resources_.at(address).kind != Kind::Picture;
    };
    while (fetching_ < kMostFetches) {
        const auto next = std::ranges::find_if(toFetch_, canStart);
        if (next == toFetch_.end()) break;
        const std::string address = *next;
        toFetch_.erase(next);
        Resource& resource = resources_.at(address);
        const std::int64_t room =
            (resource.kind == Kind::Picture ? pageBound::kPictureFiles : pageBound::kStyleSheets) -
            held(resource.kind);
        if (room <= 0) {
            settle(resource, false);
            continue;
        }
        ++fetching_;
        const auto onProgress = [this, address](std::uint64_t received, std::uint64_t expected) {
            this->onProgress(address, static_cast<std::int64_t>(std::max(received, expected)));
        };
        const auto onAnswer = [this, &resource](const HttpResponse& answer) {
            --fetching_;
            if (answer.ok && resource.kind == Kind::Picture) {
                // Its header tells whether it can be drawn and at what size; its pixels wait until it is
                // drawn.
                if (const std::optional<Size> size = PictureDecoder::sizeOf(answer.body)) {
                    resource.file = std::make_shared<const Bytes>(answer.body);
                    resource.size = size;
                }
            } else if (answer.ok) {
                resource.text = asText(answer.body);
            }
            settle(resource, resource.file || !resource.text.empty());
            startFetches();
        };
        resource.fetch = platform().http().send(
            {.url = address, .maxSize = static_cast<std::size_t>(room), .onProgress = onProgress},
            {this, onAnswer});
    }
}

void PageResources::onProgress(const std::string& address, std::int64_t bytes) {
    Resource& resource = resources_.at(address);
    if (resource.isSettled) return;
    resource.bytes = bytes;
    const std::int64_t most =
        resource.kind == Kind::Picture ? pageBound::kPictureFiles : pageBound::kStyleSheets;
    if (held(resource.kind) <= most) return;
    // It does not fit beside what the page holds and the others that are on their way.
    resource.fetch.cancel();
    --fetching_;
    settle(resource, false);
    startFetches();
}

void PageResources::settle(Resource& resource, bool isFound) {
    resource.isSettled = true;
    resource.fetch = {};
    resource.bytes = !isFound        ? 0
                     : resource.file ? static_cast<std::int64_t>(resource.file->size())
                                     : static_cast<std::int64_t>(resource.text.size());
    if (resource.kind == Kind::StyleSheet) {
        styleSheetArrived.emit();
    } else if (resource.size) {
        pictureArrived.emit();
    }
}

std::optional<Size> PageResources::pictureSize(const std::string& address) {
    const Resource* resource = request(address, Kind::Picture);
    return resource ? resource->size : std::nullopt;
}

const std::string* PageResources::styleSheet(const std::string& address) {
    static const std::string none;
    const Resource* resource = request(address, Kind::StyleSheet);
    if (!resource) return &none;
    return resource->isSettled ? &resource->text : nullptr;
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

int PageResources::distanceOf(const std::string& address, Size size) const {
    const auto found = boxes_.find(address);
    if (found == boxes_.end()) return kFar;
    int nearest = kFar;
    for (const Box& box : found->second) {
        if (box.size == size)
            nearest =
                std::min({nearest, std::max({0, viewTop_ - box.bottom, box.top - (viewTop_ + viewHeight_)})});
    }
    return nearest;
}

bool PageResources::isShown(const std::string& address, Size size) const {
    return std::ranges::any_of(
        shown_, [&](const Shown& shown) { return shown.address == address && shown.size == size; });
}

bool PageResources::makeRoom(std::int64_t bytes, int distance) {
    while (shownBytes_ + bytes > pageBound::kPixelBytes) {
        // What the present paint needs is never dropped for more of it. Of two as far away, the one drawn
        // longer ago goes.
        auto farthest = shown_.end();
        int most = distance;
        for (auto shown = shown_.begin(); shown != shown_.end(); ++shown) {
            if (shown->paint == paint_) continue;
            const int away = distanceOf(shown->address, shown->size);
            if (away > most || (away == most && farthest != shown_.end())) {
                farthest = shown;
                most = away;
            }
        }
        if (farthest == shown_.end()) return false;
        drop(farthest);
    }
    return true;
}

void PageResources::drop(std::list<Shown>::iterator shown) {
    shownBytes_ -= bytesOf(shown->size);
    const bool wasWaiting = !shown->picture;
    const std::string address = shown->address;
    const Size size = shown->size;
    shown_.erase(shown);
    if (!wasWaiting) return;
    // Its decoding is withdrawn, unless the same order decodes another size that is still wanted.
    for (auto order = orders_.begin(); order != orders_.end(); ++order) {
        if (order->address != address || std::ranges::find(order->sizes, size) == order->sizes.end())
            continue;
        const bool isWanted = std::ranges::any_of(shown_, [&](const Shown& other) {
            return other.address == address && !other.picture &&
                   std::ranges::find(order->sizes, other.size) != order->sizes.end();
        });
        if (!isWanted) {
            order->decode.cancel();
            orders_.erase(order);
        }
        return;
    }
}

bool PageResources::keep(const std::string& address, Size size, int distance) {
    const std::int64_t bytes = bytesOf(size);
    if (bytes > pageBound::kPixelBytes || !makeRoom(bytes, distance)) return false;
    shown_.push_front({address, size, std::nullopt, paint_});
    shownBytes_ += bytes;
    toDecode_[address].push_back(size);
    return true;
}

const Bitmap* PageResources::picture(const std::string& address, Size size) {
    const Resource* resource = request(address, Kind::Picture);
    if (!resource || !resource->size || std::min(size.width, size.height) < 1) return nullptr;
    const auto isIt = [&](const Shown& shown) { return shown.address == address && shown.size == size; };
    if (const auto found = std::ranges::find_if(shown_, isIt); found != shown_.end()) {
        shown_.splice(shown_.begin(), shown_, found);
        found->paint = paint_;
        return found->picture ? &*found->picture : nullptr;
    }
    keep(address, size, -1);
    return nullptr;
}

void PageResources::endPaint() {
    struct Near {
        std::string address;
        Size size;
        int distance;
    };
    // What lies near the view, nearest first, as far as it fits beside what is nearer.
    std::vector<Near> near;
    for (const auto& [address, boxes] : boxes_) {
        for (const Box& box : boxes) {
            const int away = std::max({0, viewTop_ - box.bottom, box.top - (viewTop_ + viewHeight_)});
            if (away <= kNearViews * viewHeight_) near.push_back({address, box.size, away});
        }
    }
    std::ranges::stable_sort(near, {}, &Near::distance);
    for (const Near& box : near) {
        const auto found = resources_.find(box.address);
        if (found != resources_.end() && found->second.size && !isShown(box.address, box.size))
            keep(box.address, box.size, box.distance);
    }
    // The same file is decoded for the other sizes at which the page draws it, as far as they fit beside
    // what is nearer: scrolling to them then decodes nothing.
    for (const auto& [address, boxes] : boxes_) {
        if (!toDecode_.contains(address)) continue;
        std::vector<Box> others = boxes;
        std::ranges::stable_sort(others, {}, [&](const Box& box) { return distanceOf(address, box.size); });
        for (const Box& box : others) {
            if (!isShown(address, box.size)) keep(address, box.size, distanceOf(address, box.size));
        }
    }
    for (auto& [address, sizes] : std::exchange(toDecode_, {})) {
        const Resource& resource = resources_.at(address);
        const auto order = orders_.insert(orders_.end(), {address, sizes, {}});
        const auto onDecoded = [this, order](std::vector<Bitmap>& pictures) { decoded(order, pictures); };
        order->decode =
            platform().pictures().decode({resource.file, *resource.size, sizes}, {this, onDecoded});
    }
}

void PageResources::decoded(std::list<Order>::iterator order, std::vector<Bitmap>& pictures) {
    const Order done = std::move(*order);
    orders_.erase(order);
    if (pictures.empty()) {
        // Its file does not hold what its header claims: like any picture that cannot be had, it is never
        // drawn and takes no room, so the page is laid out again without it.
        Resource& resource = resources_.at(done.address);
        resource.size.reset();
        resource.file.reset();
        resource.bytes = 0;
        for (auto shown = shown_.begin(); shown != shown_.end();) {
            const auto next = std::next(shown);
            if (shown->address == done.address) drop(shown);
            shown = next;
        }
        pictureArrived.emit();
        return;
    }
    bool isAnyReady = false;
    for (std::size_t i = 0; i < done.sizes.size(); ++i) {
        // One that was dropped while it was decoded is not kept.
        const auto waits = [&](const Shown& shown) {
            return shown.address == done.address && shown.size == done.sizes[i] && !shown.picture;
        };
        if (const auto found = std::ranges::find_if(shown_, waits); found != shown_.end()) {
            found->picture = std::move(pictures[i]);
            isAnyReady = true;
        }
    }
    if (isAnyReady) pictureReady.emit();
}

}  // namespace brakkon
