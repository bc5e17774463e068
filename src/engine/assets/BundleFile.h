#pragma once

#include <map>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/FileRange.h"

namespace gamehost {

/// The bytes of an asset bundle; docs/resources.md describes them. Opening reads the directory alone, and every
/// read is checked against its checksum. Any thread.
class BundleFile {
public:
    /// By asset path.
    using Files = std::map<std::string, AssetFile>;

    static Bytes Write(const Files& files);

    /// The bundle begins where the range does, and knows its own end. A `crc` other than 0 must be the bundle's.
    static Result<BundleFile> Open(const FileRange& range, std::uint32_t crc = 0);

    bool Contains(std::string_view path) const { return m_entries.contains(path); }
    /// Sorted.
    std::vector<std::string> Paths() const;
    Result<AssetFile> Read(std::string_view path) const;
    /// Where a file's content lies, for streaming it. Nothing checks what is read from there.
    std::optional<FileRange> Locate(std::string_view path) const;

private:
    struct Entry {
        std::uint64_t offset;
        std::uint64_t contentSize;
        std::uint32_t optionsSize;
        std::uint32_t crc;
    };

    FileRange m_data;
    std::map<std::string, Entry, std::less<>> m_entries;
};

}  // namespace gamehost
