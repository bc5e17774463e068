#pragma once

#include <functional>
#include <optional>

#include "base/File.h"

namespace gamehost {

/// False, rather than an error, for a path that cannot be looked at.
bool FileExists(const fs::path& path);
bool FolderExists(const fs::path& path);

Result<Bytes> ReadBytes(const fs::path& path);
/// Without a leading byte-order mark.
Result<std::string> ReadText(const fs::path& path);

/// Writes beside the file and renames over it, so that readers, and a start after a kill or a power cut, see the
/// old content or the new: the content is on the disk before the rename, and the rename before the return. Makes
/// the folder when it is missing. A failure leaves the old file as it was.
Status ReplaceFile(const fs::path& path, const std::function<Status(File&)>& write);
Status ReplaceFile(const fs::path& path, ByteView content);
Status ReplaceFile(const fs::path& path, std::string_view content);

/// As `ReplaceFile`.
Status CopyFile(const fs::path& source, const fs::path& target);

/// Waits until the entries of the folder, as a rename or a new file left them, are on the disk.
Status SyncFolder(const fs::path& folder);
/// Waits until whatever was written to the file system that holds the path is on the disk: files, folders and
/// renames alike. For many files at once, which synced one by one would cost a write to the disk apiece.
Status SyncFileSystem(const fs::path& path);

/// Removes what replacements of files in the folder left when their process was killed during the write.
void RemoveLeftovers(const fs::path& folder);

/// Every file below the folder, by its path from there, in order. Links to folders are not followed.
Result<std::vector<std::string>> ListFiles(const fs::path& folder);

/// The containment check for every name that comes from an archive or a server: `root / name`, with "\" read
/// as "/". Nothing when the name is empty or rooted, holds a NUL or a ".." step, or leads out through a link.
std::optional<fs::path> ContainedPath(const fs::path& root, std::string_view name);
/// What `ContainedPath` adds to its root, steps joined by "/", as far as the name alone tells: links are not
/// looked at, so it asks nothing of the disk. Two names of one file give the same.
std::optional<std::string> ContainedName(std::string_view name);

}  // namespace gamehost
