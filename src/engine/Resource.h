// A sprite or sound file that a registry loads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Object.h"
#include "base/Signal.h"

namespace brakkon {

// Where a resource's path starts: in the storage folder ("/ui/..."), or in the package ("assets/...").
enum class Source { Storage, Package };

class Resource : public Object {
public:
    void start();

    // The file has been read, or has failed.
    bool isFinished() const { return isFinished_; }

    // Sent once, for a file that failed as well.
    Signal<> complete;

protected:
    // `kind` is a literal, and names the resource in the diagnostics.
    Resource(std::string_view kind, const std::string& url, Source source);

    // Says whether the file was any good.
    virtual bool read(const Bytes& file) = 0;

private:
    void onLoaded(const std::optional<Bytes>& file);

    std::string_view kind_;
    std::string url_;
    Source source_;
    bool isFinished_ = false;
};

}  // namespace brakkon
