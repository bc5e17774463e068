#pragma once

#include "engine/assets/FileRange.h"

namespace gamehost {

/// The directory of a zip file, zip64 included, for reading its entries where they lie. Any thread.
class ZipIndex {
public:
    struct Entry {
        std::string name;
        std::uint16_t method;
        std::uint32_t crc32;
        std::uint64_t storedSize;
        std::uint64_t size;
        std::uint64_t headerOffset;

        bool IsStored() const { return method == 0 && storedSize == size; }
    };

    /// Every failure names the file.
    static Result<ZipIndex> Open(const fs::path& path);

    /// Sorted by name.
    const std::vector<Entry>& Entries() const { return m_entries; }
    const Entry* Find(std::string_view name) const;

    /// Where the entry's data lies, compressed or not.
    Result<FileRange> Locate(const Entry& entry) const;
    /// The content of a stored or deflated entry, checked against its checksum.
    Result<Bytes> Read(const Entry& entry) const;

private:
    FileRange m_archive;
    std::vector<Entry> m_entries;
};

}  // namespace gamehost
