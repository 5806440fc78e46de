/*
 * Reads and writes files in one piece through C streams, and inspects or removes paths through
 * std::filesystem and statx. replace and append share write, which first makes the missing
 * folders; replace then moves its finished draft over the target. Errors are collected in error
 * codes or return values, which become the answers.
 */
#include "platform/Files.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Owned.h"

namespace brakkon::files {
namespace {

// Drops the result of fclose, so write, which needs it, releases its stream and closes it by hand.
void closeStream(std::FILE* stream) {
    std::fclose(stream);
}

using Stream = Owned<std::FILE, closeStream>;

bool createFolderOf(const Path& file) {
    // A bare file name has no parent and needs no folder.
    return !file.has_parent_path() || createFolders(file.parent_path());
}

bool write(const Path& file, const char* mode, ByteView content) {
    if (!createFolderOf(file)) return false;
    Stream stream(std::fopen(file.c_str(), mode));
    if (!stream) return false;
    // Writing zero bytes reports 0 items and would look like a failure, so empty content skips the
    // call.
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, stream.get()) != 1) return false;
    // A full disk may only show when the buffer is written out.
    return std::fclose(stream.release()) == 0;
}

}  // namespace

std::optional<Bytes> read(const Path& file) {
    const auto length = size(file);
    if (!length) return std::nullopt;
    // The "e" closes the file in programs that this one starts.
    const Stream stream(std::fopen(file.c_str(), "rbe"));
    if (!stream) return std::nullopt;
    Bytes content(*length);
    // The length was taken before opening: a file that has shrunk since gives nothing, and one
    // that has grown is cut at the old length.
    if (!content.empty() && std::fread(content.data(), content.size(), 1, stream.get()) != 1) {
        return std::nullopt;
    }
    return content;
}

bool replace(const Path& file, ByteView content) {
    // Two windows may share one folder, so each process has a draft of its own.
    const Path draft = file.string() + "." + std::to_string(getpid()) + ".part";
    // Process 42 drafts "a.txt" as "a.txt.42.part". Being in the same folder, the draft can be
    // renamed in one step, which cannot be done across file systems.
    if (write(draft, "wbe", content) && move(draft, file)) return true;
    // The qualifier is needed: a plain remove would also find std::filesystem::remove through the
    // type of the path and be ambiguous.
    files::remove(draft);
    return false;
}

bool append(const Path& file, ByteView content) {
    return write(file, "abe", content);
}

bool move(const Path& from, const Path& to) {
    return createFolderOf(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove(const Path& file) {
    return std::remove(file.c_str()) == 0;
}

bool createFolders(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Looks at the result, because create_directories also answers false for a folder that was
    // already there.
    return std::filesystem::is_directory(folder, error);
}

bool removeAll(const Path& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    // A path that does not exist is no error, so removing it succeeds.
    return !error;
}

std::vector<Path> filesIn(const Path& folder) {
    std::vector<Path> found;
    std::error_code error;
    // Steps with increment, as ++ would throw. An error ends the walk and keeps what was found so
    // far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // A separate error code, so that one unreadable entry is skipped and does not end the
        // loop.
        std::error_code unseen;
        if (entry->symlink_status(unseen).type() == std::filesystem::file_type::regular)
            found.push_back(entry->path());
    }
    return found;
}

Kind kindOf(const Path& path) {
    std::error_code error;
    switch (std::filesystem::symlink_status(path, error).type()) {
        case std::filesystem::file_type::not_found:
            return Kind::None;
        case std::filesystem::file_type::regular:
            return Kind::File;
        case std::filesystem::file_type::directory:
            return Kind::Folder;
        default:
            // Links, sockets and the like have a type and are Other; a path whose status cannot be
            // read is None.
            return error ? Kind::None : Kind::Other;
    }
}

std::optional<std::uint64_t> size(const Path& file) {
    std::error_code error;
    const std::uint64_t length = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    return length;
}

std::optional<Millis> creationTime(const Path& file) {
    struct statx facts {};
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_TYPE | STATX_BTIME | STATX_MTIME, &facts) != 0) return {};
    // statx follows links here, so a link to a plain file gives the time of that file.
    if (!S_ISREG(facts.stx_mode)) return {};
    // Not every file system records a birth.
    const statx_timestamp time = facts.stx_mask & STATX_BTIME ? facts.stx_btime : facts.stx_mtime;
    return std::chrono::seconds(time.tv_sec) + Millis(time.tv_nsec / 1'000'000);
}

}  // namespace brakkon::files
