// Whole files. Nothing here throws: a failure is an empty answer or false.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/Bytes.h"
#include "platform/Clock.h"

namespace brakkon::files {

using Path = std::filesystem::path;

std::optional<Bytes> read(const Path& file);
// Makes the missing folders, writes beside the file and renames, so that a crash leaves the old content
// or the new one.
bool replace(const Path& file, ByteView content);
bool append(const Path& file, ByteView content);
bool move(const Path& from, const Path& to);
bool remove(const Path& file);
bool createFolders(const Path& folder);
// A file, or a folder with all that is in it. A link goes, and not what it points to.
bool removeAll(const Path& path);

// The plain files that stand in a folder, in no order; none when it cannot be read.
std::vector<Path> filesIn(const Path& folder);

enum class Kind { None, File, Folder, Other };
// What stands at the path itself: a link is Other, wherever it points.
Kind kindOf(const Path& path);

// Nothing unless it is a plain file.
std::optional<std::uint64_t> size(const Path& file);
std::optional<Millis> creationTime(const Path& file);

}  // namespace brakkon::files
