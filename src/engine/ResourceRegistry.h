// What the sprite and the sound registry share: files by key, of which the first registration wins, and
// the batch that loads them one after another.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Resource.h"
#include "platform/Clock.h"

namespace brakkon {

class ResourceRegistry : public Owner {
public:
    // Loads what was pushed since the last call; during a batch, appends it to that batch. An empty batch
    // completes before this returns, so listen first.
    void load();
    // How many files wait for load().
    std::size_t length() const { return pending_.size(); }
    const std::unordered_map<std::string, Ref<Resource>>& files() const { return files_; }

    // The number of the batch's files that have finished.
    Signal<int> progress;
    Signal<> complete;

protected:
    Resource* find(const std::string& key) const;
    // Registers the file under a key that is free. It is then started by the caller, or by the next batch.
    void add(const std::string& key, Ref<Resource> file);
    void addPending(const std::string& key, Ref<Resource> file);
    void remove(const std::string& key);

    virtual void logStart(std::size_t count) const = 0;
    virtual void logEnd(Millis duration) const = 0;

private:
    void startNext();
    void onFileFinished();

    std::unordered_map<std::string, Ref<Resource>> files_;
    std::vector<Ref<Resource>> pending_;
    std::vector<Ref<Resource>> batch_;
    std::size_t finished_ = 0;
    bool isRunning_ = false;
    Millis started_{};
};

}  // namespace brakkon
