// The storage folder's "config.xml", and the two things that come before a download run: on a first start
// the archive of the whole resource set, and on every start the server's file list.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "base/XmlNode.h"

namespace brakkon {

class ZipArchive;
struct HttpResponse;

class ConfigFile : public Object {
public:
    ConfigFile();
    ~ConfigFile() override;

    void load();
    [[nodiscard]] bool saveConfig(bool isComplete = false) const;

    std::string version = "0";
    // The stored flag is never trusted, so that every start examines every file.
    bool complete = false;
    XmlNode listXML;

    // The archive's bytes loaded and bytes in all.
    Signal<double, double> progress;
    // `listXML` is in, and every name in it is safe.
    Signal<> listLoaded;

private:
    void requestArchive();
    void onArchive(const HttpResponse& response);
    void unpackFrom(std::size_t index);
    void refuseArchive();
    void requestList();
    void onList(const HttpResponse& response);

    std::unique_ptr<ZipArchive> archive_;
    // What the archive has written so far, and the folders that it made.
    std::vector<std::string> written_;
};

}  // namespace brakkon
