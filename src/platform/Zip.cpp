/*
 * Inflates zlib streams and reads ZIP archives held in memory, with the output bounded by the
 * caller's limit. Both readers enlarge their buffer with grow(), whose one spare byte reveals
 * output that is too long. An archive is opened once into a Reader, and its entries are then
 * described and read by index.
 */
#include "platform/Zip.h"

#include <algorithm>

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include "platform/Owned.h"

namespace brakkon {
namespace {

constexpr std::size_t kFirstBufferSize = 16 << 10;

// Makes room for more output: at most one byte beyond the limit, which is enough to see it passed.
void grow(Bytes& output, std::size_t maxSize) {
    // The one is added after the minimum, so a limit of the largest size_t does not overflow. With
    // a limit of 100000 the buffer goes 16384, 32768, 65536, 100001.
    output.resize(std::min(std::max(output.size() * 2, kFirstBufferSize) - 1, maxSize) + 1);
}

}  // namespace

std::optional<Bytes> inflateZlib(ByteView stream, std::size_t maxSize) {
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK) return std::nullopt;
    const Owned<z_stream, inflateEnd> guard(&inflater);
    // zlib declares its input pointer without const, but inflate only reads through it.
    inflater.next_in = const_cast<std::uint8_t*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());

    Bytes output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (inflater.total_out == output.size()) grow(output, maxSize);
        inflater.next_out = output.data() + inflater.total_out;
        inflater.avail_out = static_cast<uInt>(output.size() - inflater.total_out);
        status = inflate(&inflater, Z_NO_FLUSH);
        // A stream that is cut off ends here too: with no input left inflate makes no progress and
        // returns Z_BUF_ERROR, so the loop cannot run on.
        if ((status != Z_OK && status != Z_STREAM_END) || inflater.total_out > maxSize) return std::nullopt;
    }
    output.resize(inflater.total_out);
    return output;
}

// The archive reads straight from `bytes`, so it is declared after them and destroyed before them.
struct ZipArchive::Reader {
    Bytes bytes;
    Owned<zip_t, zip_discard> archive;
};

ZipArchive::ZipArchive(std::unique_ptr<Reader> reader) : reader_(std::move(reader)) {}

ZipArchive::~ZipArchive() = default;

std::unique_ptr<ZipArchive> ZipArchive::open(Bytes archive) {
    // The library would take no bytes at all for a new archive.
    if (archive.empty()) return nullptr;
    // The bytes move into the Reader before libzip gets their address. The Reader stays at one
    // place on the heap, so handing on its pointer leaves that address valid.
    auto reader = std::make_unique<Reader>(Reader{std::move(archive)});
    zip_source_t* source = zip_source_buffer_create(reader->bytes.data(), reader->bytes.size(), 0, nullptr);
    if (!source) return nullptr;
    reader->archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!reader->archive) {
        // An opened archive owns its source; after a failed open the source is still ours to free.
        zip_source_free(source);
        return nullptr;
    }
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(reader)));
}

std::size_t ZipArchive::entryCount() const {
    return static_cast<std::size_t>(zip_get_num_entries(reader_->archive.get(), 0));
}

ZipArchive::Entry ZipArchive::entry(std::size_t index) const {
    const char* name = zip_get_name(reader_->archive.get(), index, 0);
    if (!name) return {"", Kind::Other};
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(reader_->archive.get(), index, 0, &system, &attributes);
    // Unix archives keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA000, a symbolic
    // link, which becomes Other. For other systems the type is 0 and the name alone decides.
    const zip_uint32_t type = system == ZIP_OPSYS_UNIX ? attributes >> 16 & S_IFMT : 0;
    if (type != 0 && type != S_IFREG && type != S_IFDIR) return {name, Kind::Other};
    return {name, std::string_view(name).ends_with('/') ? Kind::Folder : Kind::File,
            statedSize(index).value_or(0)};
}

std::optional<std::uint64_t> ZipArchive::statedSize(std::size_t index) const {
    zip_stat_t facts;
    if (zip_stat_index(reader_->archive.get(), index, 0, &facts) != 0 || !(facts.valid & ZIP_STAT_SIZE)) {
        return std::nullopt;
    }
    return facts.size;
}

std::optional<Bytes> ZipArchive::read(std::size_t index, std::size_t maxSize) const {
    const std::optional<std::uint64_t> stated = statedSize(index);
    if (!stated || *stated > maxSize) return std::nullopt;
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(reader_->archive.get(), index, 0));
    if (!file) return std::nullopt;
    // The library gives a deflated entry whole, whatever size the archive states for it, and tests the
    // checksum only at the end: reading stops one byte past the stated size, which is enough to refuse it.
    const auto size = static_cast<std::size_t>(*stated);
    Bytes output;
    // The loop goes on when `filled` equals `size`, since only a further read can show the end.
    // For a stated size of 5 the buffer holds 6: a sixth byte ends the loop with nothing, a count
    // of 0 returns the five.
    for (std::size_t filled = 0; filled <= size;) {
        if (filled == output.size()) grow(output, size);
        const zip_int64_t count = zip_fread(file.get(), output.data() + filled, output.size() - filled);
        if (count < 0) break;
        if (count == 0) {
            if (filled != size) break;
            output.resize(filled);
            return output;
        }
        filled += static_cast<std::size_t>(count);
    }
    return std::nullopt;
}

}  // namespace brakkon
