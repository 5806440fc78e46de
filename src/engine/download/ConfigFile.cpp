#include "engine/download/ConfigFile.h"

#include <algorithm>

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

bool holdsOnlySafeEntries(const ZipArchive& archive) {
    for (std::size_t i = 0; i < archive.entryCount(); ++i) {
        const ZipArchive::Entry entry = archive.entry(i);
        if (entry.kind == ZipArchive::Kind::Other || !storage::isSafeName(entry.name)) return false;
    }
    return true;
}

bool isSoundList(const XmlNode& list) {
    const XmlNode files = list.child("filelist");
    return (files.exists() || list.child("versionNumber").exists()) &&
           std::ranges::all_of(files.children("file"),
                               [](const XmlNode& file) { return storage::isSafeName(file.text("name")); });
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
    return files::replace(storage::pathOf(kFileName), asBytes(text));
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
    if (!archive_ || !holdsOnlySafeEntries(*archive_))
        return storage::askToRetry({this, &ConfigFile::requestArchive});
    unpackedBytes_ = 0;
    unpackFrom(0);
}

// One entry to an event, so that the window goes on drawing.
void ConfigFile::unpackFrom(std::size_t index) {
    if (index == archive_->entryCount()) {
        archive_.reset();
        return requestList();
    }

    const ZipArchive::Entry entry = archive_->entry(index);
    if (entry.kind == ZipArchive::Kind::Folder) {
        if (!files::createFolders(storage::pathOf(entry.name))) return storage::reportInaccessible();
    } else {
        const std::optional<Bytes> content = archive_->read(index, storage::kLargestFile);
        if (content) unpackedBytes_ += content->size();
        if (!content || unpackedBytes_ > kMostUnpackedBytes) {
            return storage::askToRetry({this, &ConfigFile::requestArchive});
        }
        if (!files::replace(storage::pathOf(entry.name), *content)) return storage::reportInaccessible();
    }
    platform().loop().post({this, [this, index] { unpackFrom(index + 1); }});
}

void ConfigFile::requestList() {
    platform().http().send({.url = storage::fileAddress(kFileName)}, {this, &ConfigFile::onList});
}

void ConfigFile::onList(const HttpResponse& response) {
    const XmlNode list = response.ok ? XmlNode::parse(asText(response.body)) : XmlNode();
    if (!isSoundList(list)) return storage::askToRetry({this, &ConfigFile::requestList});
    listXML = list;
    listLoaded.emit();
}

}  // namespace brakkon
