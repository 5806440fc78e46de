#include "engine/ResourceRegistry.h"

#include "platform/Loop.h"
#include "platform/Platform.h"

namespace brakkon {

Resource* ResourceRegistry::find(const std::string& key) const {
    const auto found = files_.find(key);
    return found == files_.end() ? nullptr : found->second.get();
}

void ResourceRegistry::add(const std::string& key, Ref<Resource> file) {
    files_.emplace(key, std::move(file));
}

void ResourceRegistry::addPending(const std::string& key, Ref<Resource> file) {
    add(key, file);
    pending_.push_back(std::move(file));
}

void ResourceRegistry::remove(const std::string& key) {
    const Ref<Resource> file = find(key);
    if (!file) return;
    files_.erase(key);
    file->dispose();
    // Its load has ended with it, and the batch would wait for ever.
    if (file->complete.hasListeners() && finished_ < batch_.size() && batch_[finished_] == file) startNext();
}

void ResourceRegistry::load() {
    batch_.insert(batch_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    if (std::exchange(isRunning_, true)) return;

    started_ = platform().clock().tick();
    logStart(batch_.size());
    if (batch_.empty()) {
        onFileFinished();
    } else {
        startNext();
    }
}

void ResourceRegistry::startNext() {
    Resource& file = *batch_[finished_];
    if (file.isDisposed()) {
        platform().loop().post({this, &ResourceRegistry::onFileFinished});
        return;
    }
    file.complete.connectOnce(this, &ResourceRegistry::onFileFinished);
    file.start();
}

void ResourceRegistry::onFileFinished() {
    const bool wasEmpty = batch_.empty();
    progress.emit(static_cast<int>(finished_) + 1);
    if (!wasEmpty) ++finished_;
    if (finished_ < batch_.size()) {
        startNext();
        return;
    }
    batch_.clear();
    finished_ = 0;
    isRunning_ = false;
    logEnd(platform().clock().tick() - started_);
    complete.emit();
}

}  // namespace brakkon
