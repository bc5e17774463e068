#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace gamehost {

/// What an archive records about one entry.
struct ZipEntryInfo {
    /// As stored; a folder's ends with "/".
    std::string Name;
    /// Uncompressed, or -1.
    std::int64_t RawSize = -1;
    /// Compressed, or -1.
    std::int64_t Size = -1;
    std::string Comment;
    std::time_t ModifiedTime = 0;
    std::int64_t Index = -1;

    bool IsDirectory() const { return Name.ends_with('/'); }
    /// A link counts as a file that holds the link's text.
    bool IsFile() const { return Index >= 0 && !IsDirectory(); }
};

}  // namespace gamehost
