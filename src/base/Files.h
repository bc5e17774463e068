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

/// Writes beside the file and renames over it, so that readers, and a start after a kill, see the old content or
/// the new. Makes the folder when it is missing. A failure leaves the old file as it was.
Status ReplaceFile(const fs::path& path, const std::function<Status(File&)>& write);
Status ReplaceFile(const fs::path& path, ByteView content);
Status ReplaceFile(const fs::path& path, std::string_view content);

/// As `ReplaceFile`.
Status CopyFile(const fs::path& source, const fs::path& target);

/// Every file below the folder, by its path from there, in order. Links to folders are not followed.
Result<std::vector<std::string>> ListFiles(const fs::path& folder);

/// The containment check for every name that comes from an archive or a server: `root / name`, with "\" read
/// as "/". Nothing when the name is empty or rooted, holds a NUL or a ".." step, or leads out through a link.
std::optional<fs::path> ContainedPath(const fs::path& root, std::string_view name);

}  // namespace gamehost
