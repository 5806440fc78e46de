/*
 * Publishes a folder's "files" in two forms: an XML list of names and sizes with a version number,
 * and a zip archive of the same files. Both come from one listing, so they agree in names and
 * order. The list is written first and the archive last, and either step throws on failure.
 */
#include "pack/ResourceSet.h"

#include <memory>
#include <sstream>

#include <pugixml.hpp>
#include <zip.h>

#include "pack/Files.h"

namespace brakkon::pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles = "files";
constexpr const char* kList = "config.xml";
constexpr const char* kArchive = "install.zip";

// Every entry carries the same date and rights, so that equal files give an equal archive.
constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;
// Zip keeps the Unix mode in the upper 16 bits of the external attributes, hence the shift.
constexpr zip_uint32_t kPlainFile = 0100644U << 16;

void writeList(const fs::path& folder, const std::vector<std::string>& names, const std::string& version) {
    pugi::xml_document document;
    auto config = document.append_child("config");
    config.append_child("versionNumber").text() = version.c_str();
    auto list = config.append_child("filelist");
    for (const std::string& name : names) {
        auto file = list.append_child("file");
        file.append_attribute("name") = name.c_str();
        file.append_attribute("size") = fs::file_size(folder / kFiles / name);
    }
    std::ostringstream text;
    document.save(text, "  ");
    writeFile(folder / kList, text.str());
}

// Stored, not deflated: PNG and MP3 data do not shrink.
bool addEntry(zip_t* archive, const std::string& name, const fs::path& file) {
    // Start 0 and length 0 take in the whole file. libzip reads it when the archive is closed, so
    // the file must stay in place until then.
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
    const zip_int64_t added = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        // The archive owns a source only once zip_file_add has succeeded; before that it has to be
        // freed here. Freeing null does nothing.
        zip_source_free(source);
        return false;
    }
    const auto index = static_cast<zip_uint64_t>(added);
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kPlainFile) == 0;
}

void writeArchive(const fs::path& folder, const std::vector<std::string>& names) {
    const fs::path path = folder / kArchive;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) throw std::runtime_error("cannot create " + path.string());
    bool isWritten = true;
    // After one failure the && skips the remaining files.
    for (const std::string& name : names)
        isWritten = isWritten && addEntry(archive, name, folder / kFiles / name);
    // A successful zip_close frees the archive. A failed one leaves it open, so the reason must be
    // copied before zip_discard frees it.
    if (isWritten && zip_close(archive) == 0) return;
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error("cannot write " + path.string() + ": " + reason);
}

}  // namespace

void publishResourceSet(const fs::path& folder, const std::string& version) {
    const auto names = listFiles(folder / kFiles);
    writeList(folder, names, version);
    writeArchive(folder, names);
}

bool isResourceSetPublished(const fs::path& folder) {
    return fs::exists(folder / kList) && fs::exists(folder / kArchive);
}

}  // namespace brakkon::pack
