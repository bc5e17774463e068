/*
 * Reads stretches of a shared open file; starts count from the stretch, and Slice turns them into
 * offsets in the file.
 */
#include "engine/assets/FileRange.h"

#include <zlib.h>

namespace gamehost {

Result<FileRange> FileRange::Open(const fs::path& path) {
    auto file = File::OpenForReading(path);
    if (!file) return Failure{file.Reason()};
    const std::uint64_t size = file->Size();
    return FileRange{std::make_shared<File>(std::move(*file)), 0, size};
}

Result<FileRange> FileRange::Slice(std::uint64_t start, std::uint64_t count) const {
    // Testing start first keeps size - start from wrapping: of 100 bytes, start 90 with count 20
    // fails because 20 > 10.
    if (start > size || count > size - start) return Fail("{0}: Unexpected end of file", file->Path());
    return FileRange{file, offset + start, count};
}

Result<Bytes> FileRange::Read(std::uint64_t start, std::uint64_t count) const {
    const auto slice = Slice(start, count);
    if (!slice) return Failure{slice.Reason()};
    Bytes bytes(count);
    if (const Status read = file->ReadAt(slice->offset, bytes); !read) return Failure{read.Reason()};
    return bytes;
}

FileRange FileRange::Skip(std::uint64_t count) const {
    count = std::min(count, size);
    return {file, offset + count, size - count};
}

std::uint32_t Crc32(ByteView bytes, std::uint32_t before) {
    // For a null buffer, which an empty view may have, zlib returns 0. The earlier checksum would
    // then be lost, as for a bundled file without options.
    return bytes.empty() ? before : static_cast<std::uint32_t>(crc32_z(before, bytes.data(), bytes.size()));
}

}  // namespace gamehost
