// Brings the storage folder in step with the server's file list: every listed file that is missing or has
// another size is downloaded, a few at a time. Failures are put to the player, and never end in `complete`.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/download/ConfigFile.h"
#include "engine/download/StorageFile.h"

namespace brakkon {

class StorageDownloadManager : public Object {
public:
    // Fetches the file list, and before it the archive on a first start.
    void init();
    // Whether the stored set is known to be current.
    bool checkConfig() const;
    // Starts the run, after `initialised`.
    void load();

    Signal<> initialised;
    // Of the archive's bytes, and then of the listed files: how many are done or under way, and of how many.
    Signal<double, double> progress;
    Signal<> complete;

protected:
    void onDispose() override;

private:
    void takeFiles();
    void start(StorageFile& file);
    void onFileComplete();
    void onTransferFailed(StorageFile& file);
    void retryFailed();
    void onWriteFailed();
    void reportProgress();

    Ref<ConfigFile> config_;
    std::vector<Ref<StorageFile>> list_;
    std::size_t taken_ = 0;
    int inFlight_ = 0;
    // They wait for the one popup that is open, and keep their places in flight.
    std::vector<Ref<StorageFile>> failed_;
};

}  // namespace brakkon
