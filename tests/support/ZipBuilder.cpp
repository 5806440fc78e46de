#include "support/ZipBuilder.h"

#include <sys/stat.h>
#include <zip.h>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace brakkon::test {

std::string zipOf(const std::vector<ZipEntry>& entries) {
    const TempFolder folder;
    const files::Path file = folder.path() / "archive.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content, isLink] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const auto index =
            static_cast<zip_uint64_t>(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8));
        if (isLink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{S_IFLNK} << 16);
    }
    zip_close(archive);
    return std::string(asText(files::read(file).value()));
}

}  // namespace brakkon::test
