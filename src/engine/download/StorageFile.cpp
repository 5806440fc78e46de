#include "engine/download/StorageFile.h"

#include "engine/download/Storage.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Loop.h"
#include "platform/Platform.h"

namespace brakkon {
namespace {

constexpr int kAttempts = 3;
constexpr Millis kPause = 1s;

}  // namespace

bool StorageFile::check() const {
    const files::Path path = storage::pathOf(name);
    const std::optional<std::uint64_t> stored = files::size(path);
    if (stored && std::cmp_equal(*stored, size)) return false;
    // What stands in the way goes first, links among it, so that nothing is deleted through a link that
    // leads elsewhere. Should that fail, so will the write, which is reported.
    storage::makeWayFor(name);
    if (stored) files::remove(path);
    return true;
}

void StorageFile::downloadFile() {
    attemptsLeft_ = kAttempts;
    request();
}

void StorageFile::request() {
    --attemptsLeft_;
    platform().http().send({.url = storage::fileAddress(name), .maxSize = storage::kLargestFile},
                           {this, &StorageFile::onAnswer});
}

void StorageFile::onAnswer(const HttpResponse& response) {
    // Without a length in its header, only the list shows that a body was cut off.
    if (response.ok && std::ssize(response.body) >= size) {
        (files::replace(storage::pathOf(name), response.body) ? complete : writeFailed).emit();
    } else if (attemptsLeft_ > 0) {
        platform().loop().after(kPause, {this, &StorageFile::request});
    } else {
        transferFailed.emit();
    }
}

}  // namespace brakkon
