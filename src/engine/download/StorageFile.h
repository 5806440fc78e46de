// One file of the server's list, and its place in the storage folder.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"
#include "base/Signal.h"

namespace brakkon {

struct HttpResponse;

class StorageFile : public Object {
public:
    StorageFile(std::string fileName, std::int64_t fileSize) : name(std::move(fileName)), size(fileSize) {}

    // Whether it must be downloaded. A stored file of another size is deleted, and so is whatever stands
    // where the file or its folders belong.
    bool check() const;
    // Tries a few times, and ends with one of the three signals.
    void downloadFile();

    const std::string name;
    const std::int64_t size;

    Signal<> complete;
    Signal<> transferFailed;
    Signal<> writeFailed;

private:
    void request();
    void onAnswer(const HttpResponse& response);

    int attemptsLeft_ = 0;
};

}  // namespace brakkon
