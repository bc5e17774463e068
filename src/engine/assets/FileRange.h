#pragma once

#include <memory>

#include "base/File.h"

namespace gamehost {

/// A stretch of an open file, which stays readable when the path is replaced or deleted. Any thread.
struct FileRange {
    std::shared_ptr<const File> file;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;

    /// The whole file.
    static Result<FileRange> Open(const fs::path& path);

    /// Both fail for what does not lie inside this stretch, before anything is allocated.
    Result<FileRange> Slice(std::uint64_t start, std::uint64_t count) const;
    Result<Bytes> Read(std::uint64_t start, std::uint64_t count) const;

    /// All but the first bytes; empty when there are no more.
    FileRange Skip(std::uint64_t count) const;
};

/// The checksum of zip files and bundles. `before` continues an earlier one.
std::uint32_t Crc32(ByteView bytes, std::uint32_t before = 0);

}  // namespace gamehost
