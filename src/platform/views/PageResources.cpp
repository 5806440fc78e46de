#include "platform/views/PageResources.h"

#include <algorithm>
#include <cmath>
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

// Decoding a picture larger than its own size adds nothing that stretching it as it is painted does not.
Size keptSizeOf(Size own, Size drawn) {
    return {std::min(own.width, drawn.width), std::min(own.height, drawn.height)};
}

// The largest size of the same shape that fits in `room`; nothing when not even a pixel does.
std::optional<Size> shrunkToFit(Size size, std::int64_t room) {
    if (room < bytesOf({1, 1})) return std::nullopt;
    double scale = std::sqrt(static_cast<double>(room) / static_cast<double>(bytesOf(size)));
    for (;; scale *= 0.99) {
        const Size shrunk{std::max(1, static_cast<int>(size.width * scale)),
                          std::max(1, static_cast<int>(size.height * scale))};
        if (bytesOf(shrunk) <= room) return shrunk;
    }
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

std::optional<Size> PageResources::keptSize(const std::string& address, Size drawn) const {
    const auto found = resources_.find(address);
    if (found == resources_.end() || !found->second.size) return std::nullopt;
    return keptSizeOf(*found->second.size, drawn);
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
        if (keptSize(address, box.size) == size)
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
    shownBytes_ -= bytesOf(shown->pixels);
    const bool wasWaiting = !shown->picture;
    const std::string address = shown->address;
    const Size size = shown->pixels;
    shown_.erase(shown);
    if (!wasWaiting) return;
    // Its decoding is withdrawn, unless the same order decodes another size that is still wanted.
    for (auto order = orders_.begin(); order != orders_.end(); ++order) {
        if (order->address != address || std::ranges::find(order->sizes, size) == order->sizes.end())
            continue;
        const bool isWanted = std::ranges::any_of(shown_, [&](const Shown& other) {
            return other.address == address && !other.picture &&
                   std::ranges::find(order->sizes, other.pixels) != order->sizes.end();
        });
        if (!isWanted) {
            order->decode.cancel();
            orders_.erase(order);
        }
        return;
    }
}

bool PageResources::keep(const std::string& address, Size size, int distance, bool canShrink) {
    Size pixels = size;
    if (!canShrink && bytesOf(size) > pageBound::kPixelBytes) return false;
    if (!makeRoom(bytesOf(size), distance)) {
        // All that could make room has.
        const std::optional<Size> shrunk =
            canShrink ? shrunkToFit(size, pageBound::kPixelBytes - shownBytes_) : std::nullopt;
        if (!shrunk) return false;
        pixels = *shrunk;
    }
    shown_.push_front({address, size, pixels, std::nullopt, paint_});
    shownBytes_ += bytesOf(pixels);
    std::vector<Size>& sizes = toDecode_[address];
    if (std::ranges::find(sizes, pixels) == sizes.end()) sizes.push_back(pixels);
    return true;
}

const Bitmap* PageResources::picture(const std::string& address, Size size) {
    const Resource* resource = request(address, Kind::Picture);
    if (!resource || !resource->size || std::min(size.width, size.height) < 1) return nullptr;
    const Size kept = keptSizeOf(*resource->size, size);
    const auto isIt = [&](const Shown& shown) { return shown.address == address && shown.size == kept; };
    if (const auto found = std::ranges::find_if(shown_, isIt); found != shown_.end()) {
        shown_.splice(shown_.begin(), shown_, found);
        found->paint = paint_;
        return found->picture ? &*found->picture : nullptr;
    }
    keep(address, kept, -1, true);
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
            const std::optional<Size> kept = keptSize(address, box.size);
            if (kept && away <= kNearViews * viewHeight_) near.push_back({address, *kept, away});
        }
    }
    std::ranges::stable_sort(near, {}, &Near::distance);
    for (const Near& box : near) {
        if (!isShown(box.address, box.size)) keep(box.address, box.size, box.distance, false);
    }
    // The same file is decoded for the other sizes at which the page draws it, as far as they fit beside
    // what is nearer: scrolling to them then decodes nothing.
    for (const auto& [address, boxes] : boxes_) {
        if (!toDecode_.contains(address)) continue;
        std::vector<Size> others;
        for (const Box& box : boxes) others.push_back(*keptSize(address, box.size));
        std::ranges::stable_sort(others, {}, [&](Size size) { return distanceOf(address, size); });
        for (const Size size : others) {
            if (!isShown(address, size)) keep(address, size, distanceOf(address, size), false);
        }
    }
    for (auto& [address, sizes] : std::exchange(toDecode_, {})) {
        const Resource& resource = resources_.at(address);
        // The decoder hands over the picture it has read, rather than a copy, for its own size when it
        // comes last.
        std::ranges::stable_partition(sizes, [&](Size size) { return size != *resource.size; });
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
        // One that was dropped while it was decoded is not kept. Two sizes at which it is drawn may have
        // been shrunk to the same pixels: each of them has a copy.
        std::vector<Shown*> waiting;
        for (Shown& shown : shown_) {
            if (shown.address == done.address && shown.pixels == done.sizes[i] && !shown.picture)
                waiting.push_back(&shown);
        }
        for (std::size_t each = 0; each < waiting.size(); ++each)
            waiting[each]->picture = each + 1 == waiting.size() ? std::move(pictures[i]) : pictures[i];
        isAnyReady |= !waiting.empty();
    }
    if (isAnyReady) pictureReady.emit();
}

}  // namespace brakkon
