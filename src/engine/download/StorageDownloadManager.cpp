#include "engine/download/StorageDownloadManager.h"

#include "engine/download/Storage.h"

namespace brakkon {
namespace {

constexpr int kMostInFlight = 5;

}  // namespace

void StorageDownloadManager::init() {
    config_ = make<ConfigFile>();
    config_->progress.connect(this, [this](double loaded, double total) { progress.emit(loaded, total); });
    config_->listLoaded.connect(this, [this] { initialised.emit(); });
    config_->load();
}

bool StorageDownloadManager::checkConfig() const {
    return config_->complete && config_->version == config_->listXML.child("versionNumber").content();
}

void StorageDownloadManager::load() {
    config_->version = config_->listXML.child("versionNumber").content();
    if (!config_->saveConfig(false)) return onWriteFailed();
    for (const XmlNode& file : config_->listXML.child("filelist").children("file")) {
        list_.push_back(make<StorageFile>(file.text("name"), file.integer("size")));
    }
    takeFiles();
}

void StorageDownloadManager::takeFiles() {
    while (taken_ < list_.size() && inFlight_ < kMostInFlight) {
        StorageFile& file = *list_[taken_++];
        if (file.check()) {
            start(file);
        } else {
            reportProgress();
        }
    }
    if (inFlight_ > 0) return;
    if (!config_->saveConfig(true)) return onWriteFailed();
    complete.emit();
}

void StorageDownloadManager::start(StorageFile& file) {
    ++inFlight_;
    file.complete.connect(this, &StorageDownloadManager::onFileComplete);
    file.transferFailed.connect(this, [this, &file] { onTransferFailed(file); });
    file.writeFailed.connect(this, &StorageDownloadManager::onWriteFailed);
    file.downloadFile();
}

void StorageDownloadManager::onFileComplete() {
    --inFlight_;
    reportProgress();
    takeFiles();
}

void StorageDownloadManager::onTransferFailed(StorageFile& file) {
    failed_.emplace_back(&file);
    if (failed_.size() == 1) storage::askToRetry({this, &StorageDownloadManager::retryFailed});
}

void StorageDownloadManager::retryFailed() {
    for (const Ref<StorageFile>& file : std::exchange(failed_, {})) file->downloadFile();
}

void StorageDownloadManager::onWriteFailed() {
    dispose();
    storage::reportInaccessible();
}

void StorageDownloadManager::reportProgress() {
    progress.emit(static_cast<double>(taken_), static_cast<double>(list_.size()));
}

void StorageDownloadManager::onDispose() {
    if (config_) config_->dispose();
    for (const Ref<StorageFile>& file : list_) file->dispose();
    Object::onDispose();
}

}  // namespace brakkon
