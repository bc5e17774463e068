/*
 * Finds the central directory of a zip archive from its end, reads the entries into a list sorted
 * by name, and fetches contents on demand. Open goes through FindDirectory, which prefers the
 * zip64 record to the plain one, and then calls ReadEntry for each directory entry. Read goes
 * through Locate to the stored bytes, inflates them if need be and compares the checksum. Only the
 * directory is kept in memory; contents are read from the archive at each call.
 */
#include "engine/assets/ZipIndex.h"

#include <algorithm>

#include <zlib.h>

#include "engine/assets/LittleEndian.h"

namespace gamehost {
namespace {

using std::uint16_t;
using std::uint32_t;
using std::uint64_t;

constexpr uint32_t kLocalHeader = 0x04034B50;
constexpr uint32_t kDirectoryEntry = 0x02014B50;
constexpr uint32_t kWideEnd = 0x06064B50;
constexpr uint32_t kWideEndLocator = 0x07064B50;
constexpr std::string_view kEnd = "PK\5\6";
constexpr uint64_t kEndSize = 22;
constexpr uint64_t kLocatorSize = 20;
constexpr uint64_t kMaxDirectorySize = 256 << 20;
constexpr uint64_t kMaxInflatedSize = 256 << 20;

struct Directory {
    uint64_t count;
    uint64_t size;
    uint64_t offset;
};

// A failed read becomes empty bytes, so the callers tell it by a missing size or signature and
// need no error path of their own.
Bytes ReadOrNothing(const FileRange& range, uint64_t start, uint64_t count) {
    return range.Read(start, count).ValueOr({});
}

/// The zip64 record, whose locator lies right before the plain one.
std::optional<Directory> FindWideDirectory(const FileRange& archive, uint64_t endOffset) {
    const Bytes locatorBytes = ReadOrNothing(archive, endOffset - kLocatorSize, kLocatorSize);
    LittleEndianReader locator(locatorBytes);
    if (locator.Read<uint32_t>() != kWideEndLocator) return std::nullopt;
    locator.Take(4);

    const Bytes endBytes = ReadOrNothing(archive, locator.Read<uint64_t>(), 56);
    LittleEndianReader end(endBytes);
    if (end.Read<uint32_t>() != kWideEnd) return std::nullopt;
    end.Take(28);
    // Braces evaluate from left to right, so the three reads follow the record's order: count,
    // size, offset.
    return Directory{end.Read<uint64_t>(), end.Read<uint64_t>(), end.Read<uint64_t>()};
}

std::optional<Directory> FindDirectory(const FileRange& archive) {
    // A comment of up to 64 KiB may follow the end record.
    const uint64_t tailOffset = archive.size - std::min(archive.size, kEndSize + UINT16_MAX);
    const Bytes tail = ReadOrNothing(archive, tailOffset, archive.size - tailOffset);
    if (tail.size() < kEndSize) return std::nullopt;
    // The search runs backwards from the last place where a whole record fits, so the signature
    // nearest the end wins. An archive of 100 bytes is searched from 78 down.
    const std::size_t at = AsText(tail).rfind(kEnd, tail.size() - kEndSize);
    if (at == std::string_view::npos) return std::nullopt;
    if (const auto wide = FindWideDirectory(archive, tailOffset + at)) return wide;

    LittleEndianReader end(ByteView(tail).subspan(at + 10));
    return Directory{end.Read<uint16_t>(), end.Read<uint32_t>(), end.Read<uint32_t>()};
}

/// Numbers that do not fit 32 bits stand in an extra field.
void Widen(ZipIndex::Entry& entry, ByteView extraFields) {
    for (LittleEndianReader fields(extraFields); !fields.IsAtEnd();) {
        const auto id = fields.Read<uint16_t>();
        LittleEndianReader field(fields.Take(fields.Read<uint16_t>()));
        // The field holds only the numbers that are at their 32-bit maximum, in this order. If
        // headerOffset alone is, the first eight bytes belong to it.
        for (uint64_t* number : {&entry.size, &entry.storedSize, &entry.headerOffset})
            if (id == 1 && *number == UINT32_MAX) *number = field.Read<uint64_t>();
    }
}

// Expects the signature to be consumed already, and takes the comment too, so that the reader
// stops at the next entry's signature.
ZipIndex::Entry ReadEntry(LittleEndianReader& reader) {
    ZipIndex::Entry entry;
    reader.Take(6);
    entry.method = reader.Read<uint16_t>();
    reader.Take(4);
    entry.crc32 = reader.Read<uint32_t>();
    entry.storedSize = reader.Read<uint32_t>();
    entry.size = reader.Read<uint32_t>();
    const auto nameSize = reader.Read<uint16_t>();
    const auto extraSize = reader.Read<uint16_t>();
    const auto commentSize = reader.Read<uint16_t>();
    reader.Take(8);
    entry.headerOffset = reader.Read<uint32_t>();
    entry.name = AsText(reader.Take(nameSize));
    Widen(entry, reader.Take(extraSize));
    reader.Take(commentSize);
    return entry;
}

std::optional<Bytes> Inflate(Bytes deflated, uint64_t size) {
    // The limits also keep both sizes within zlib's 32-bit counters.
    if (size > kMaxInflatedSize || deflated.size() > kMaxInflatedSize) return std::nullopt;
    // The spare byte gives an empty entry a buffer, and shows one that is longer than it says.
    Bytes bytes(size + 1);
    z_stream stream{.next_in = deflated.data(),
                    .avail_in = static_cast<uInt>(deflated.size()),
                    .next_out = bytes.data(),
                    .avail_out = static_cast<uInt>(bytes.size())};
    // Negative window bits mean raw deflate data, as zip holds it, without a zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    bytes.pop_back();
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

Result<ZipIndex> ZipIndex::Open(const fs::path& path) {
    const auto archive = FileRange::Open(path);
    if (!archive) return Failure{archive.Reason()};
    const Failure invalid = Fail("{0}: CentralDirectoryInvalid", path);
    const auto directory = FindDirectory(*archive);
    if (!directory || directory->size > kMaxDirectorySize) return invalid;
    const auto bytes = archive->Read(directory->offset, directory->size);
    if (!bytes) return invalid;

    ZipIndex index;
    index.m_archive = *archive;
    LittleEndianReader reader(*bytes);
    // Another signature ends the loop without an error; the count below then tells whether entries
    // are missing.
    while (!reader.IsAtEnd() && reader.Read<uint32_t>() == kDirectoryEntry)
        index.m_entries.push_back(ReadEntry(reader));
    if (!reader) return invalid;
    if (index.m_entries.size() != directory->count) return Fail("{0}: Number of entries does not match", path);
    // Find searches by halves and needs this order. Among entries of the same name the order is
    // unspecified.
    std::ranges::sort(index.m_entries, {}, &Entry::name);
    return index;
}

const ZipIndex::Entry* ZipIndex::Find(std::string_view name) const {
    const auto entry = std::ranges::lower_bound(m_entries, name, {}, &Entry::name);
    return entry != m_entries.end() && entry->name == name ? &*entry : nullptr;
}

Result<FileRange> ZipIndex::Locate(const Entry& entry) const {
    constexpr uint64_t kHeaderSize = 30;
    const Bytes bytes = ReadOrNothing(m_archive, entry.headerOffset, kHeaderSize);
    LittleEndianReader header(bytes);
    if (header.Read<uint32_t>() != kLocalHeader)
        return Fail("{0}: Local file header corrupt", m_archive.file->Path());
    header.Take(22);
    // The local header has name and extra sizes of its own, which may differ from the directory's.
    // With a header at 100, a name of 8 bytes and 4 extra ones, the data starts at 142.
    const uint64_t nameSize = header.Read<uint16_t>();
    const uint64_t extraSize = header.Read<uint16_t>();
    return m_archive.Slice(entry.headerOffset + kHeaderSize + nameSize + extraSize, entry.storedSize);
}

Result<Bytes> ZipIndex::Read(const Entry& entry) const {
    const auto range = Locate(entry);
    auto stored = range ? range->Read(0, range->size) : Failure{range.Reason()};
    if (!stored) return stored;

    // The checksum is of the unpacked content, so it is compared after this step. Method 0 with
    // unequal sizes goes to Inflate as well.
    auto bytes = entry.IsStored() ? std::move(*stored) : Inflate(std::move(*stored), entry.size);
    if (!bytes || Crc32(*bytes) != entry.crc32)
        return Fail("{0}: {1} is damaged", m_archive.file->Path(), entry.name);
    return std::move(*bytes);
}

}  // namespace gamehost
