#include "engine/download/ConfigFile.h"

#include <cstdint>

#include <fmt/core.h>

#include "engine/URLs.h"
#include "engine/download/Storage.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Zip.h"

namespace brakkon {
namespace {

constexpr std::string_view kFileName = "config.xml";
constexpr std::size_t kLargestArchive = 512 << 20;
constexpr std::uint64_t kMostUnpackedBytes = 1 << 30;
constexpr int kRemovalsToAnEvent = 64;

// What can be judged before anything is written: the names, and the sizes that the archive states.
// The configuration's own name is among the names, so that a set cannot make a folder of it.
bool isWritable(const ZipArchive& archive) {
    std::vector<std::string> names{std::string(kFileName)};
    std::uint64_t stated = 0;
    for (std::size_t i = 0; i < archive.entryCount(); ++i) {
        ZipArchive::Entry entry = archive.entry(i);
        if (entry.kind == ZipArchive::Kind::Other || entry.size > storage::kLargestFile) return false;
        stated += entry.size;
        names.push_back(std::move(entry.name));
    }
    return stated <= kMostUnpackedBytes && storage::areWritable(names);
}

bool isUsableList(const XmlNode& list) {
    const XmlNode files = list.child("filelist");
    if (!files.exists() && !list.child("versionNumber").exists()) return false;
    std::vector<std::string> names{std::string(kFileName)};
    for (const XmlNode& file : files.children("file")) {
        // A final "/" would name a folder, which no download can fill.
        names.push_back(file.text("name"));
        if (names.back().ends_with('/')) return false;
    }
    return storage::areWritable(names);
}

}  // namespace

ConfigFile::ConfigFile() = default;

ConfigFile::~ConfigFile() = default;

void ConfigFile::load() {
    if (!files::createFolders(URLs::SDCARD())) return storage::reportInaccessible();
    if (!files::size(storage::pathOf(kFileName))) return requestArchive();

    const std::optional<Bytes> stored = files::read(storage::pathOf(kFileName));
    if (!stored) return storage::reportInaccessible();
    if (const XmlNode config = XmlNode::parse(asText(*stored)); config.exists()) {
        version = config.child("versionNumber").content();
    }
    requestList();
}

bool ConfigFile::saveConfig(bool isComplete) const {
    const std::string text = fmt::format(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
        "<config>\r\n"
        "<versionNumber>{}</versionNumber>\r\n"
        "<complete>{}</complete>\r\n"
        "</config>\r\n",
        escapeXml(version), isComplete);
    return storage::makeWayFor(kFileName) && files::replace(storage::pathOf(kFileName), asBytes(text));
}

void ConfigFile::requestArchive() {
    const auto onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
        progress.emit(static_cast<double>(loaded), static_cast<double>(total));
    };
    platform().http().send(
        {.url = storage::archiveAddress(), .maxSize = kLargestArchive, .onProgress = onProgress},
        {this, &ConfigFile::onArchive});
}

void ConfigFile::onArchive(const HttpResponse& response) {
    archive_ = response.ok ? ZipArchive::open(response.body) : nullptr;
    if (!archive_ || !isWritable(*archive_)) return refuseArchive();
    unpackFrom(0);
}

// One entry to an event, so that the window goes on drawing.
void ConfigFile::unpackFrom(std::size_t index) {
    if (index == archive_->entryCount()) {
        archive_.reset();
        written_.clear();
        return requestList();
    }

    const ZipArchive::Entry entry = archive_->entry(index);
    if (entry.kind == ZipArchive::Kind::Folder) {
        if (!storage::makeWayFor(entry.name, &written_)) return storage::reportInaccessible();
    } else {
        // An entry gives no more than it states, so the sizes judged up front bound what is written.
        const std::optional<Bytes> content = archive_->read(index, storage::kLargestFile);
        if (!content) return refuseArchive();
        const std::string place = storage::pathOf(entry.name);
        if (!storage::makeWayFor(entry.name, &written_) || !files::replace(place, *content)) {
            return storage::reportInaccessible();
        }
        written_.push_back(place);
    }
    platform().loop().post({this, [this, index] { unpackFrom(index + 1); }});
}

// Takes away what the archive has written, the newest first and a few to an event, and then asks again.
void ConfigFile::refuseArchive() {
    archive_.reset();
    for (int removed = 0; removed < kRemovalsToAnEvent && !written_.empty(); ++removed) {
        files::remove(written_.back());
        written_.pop_back();
    }
    if (written_.empty()) return storage::askToRetry({this, &ConfigFile::requestArchive});
    platform().loop().post({this, &ConfigFile::refuseArchive});
}

void ConfigFile::requestList() {
    platform().http().send({.url = storage::fileAddress(kFileName)}, {this, &ConfigFile::onList});
}

void ConfigFile::onList(const HttpResponse& response) {
    const XmlNode list = response.ok ? XmlNode::parse(asText(response.body)) : XmlNode();
    if (!isUsableList(list)) return storage::askToRetry({this, &ConfigFile::requestList});
    listXML = list;
    listLoaded.emit();
}

}  // namespace brakkon
