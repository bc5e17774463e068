/*
 * Writes and reads a bundle: a 12-byte header, a directory of paths, sizes and checksums, then
 * each file's content with its options right behind. No offsets are stored; Open recovers them by
 * adding up the sizes in directory order. Write must therefore put directory and data in the same
 * order, which the sorted map gives it. Read checks a file's checksum when the file is asked for,
 * not at opening.
 */
#include "engine/assets/BundleFile.h"

#include "engine/assets/LittleEndian.h"

namespace gamehost {
namespace {

using std::uint16_t;
using std::uint32_t;
using std::uint64_t;

constexpr std::string_view kMagic = "GHB1";
constexpr uint64_t kHeaderSize = 12;
constexpr uint64_t kMaxDirectorySize = 64 << 20;

void Append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

}  // namespace

Bytes BundleFile::Write(const Files& files) {
    Bytes directory;
    // A file "a" with 5 bytes of content and 2 of options takes 2 + 1 + 8 + 4 + 4 = 19 directory
    // bytes. Alone in a bundle, its content begins at 12 + 19 = 31 and its options at 36.
    for (const auto& [path, file] : files) {
        AppendLittleEndian<uint16_t>(directory, path.size());
        Append(directory, AsBytes(path));
        AppendLittleEndian<uint64_t>(directory, file.content.size());
        AppendLittleEndian<uint32_t>(directory, file.options.size());
        // One checksum runs over content and options together, as Read fetches both in one go.
        AppendLittleEndian<uint32_t>(directory, Crc32(AsBytes(file.options), Crc32(file.content)));
    }

    Bytes bundle = ToBytes(kMagic);
    AppendLittleEndian<uint32_t>(bundle, directory.size());
    AppendLittleEndian<uint32_t>(bundle, Crc32(directory));
    Append(bundle, directory);
    for (const auto& [path, file] : files) {
        Append(bundle, file.content);
        Append(bundle, AsBytes(file.options));
    }
    return bundle;
}

Result<BundleFile> BundleFile::Open(const FileRange& range, uint32_t crc) {
    const auto refuse = [&](std::string_view reason) { return Fail("{0}: {1}", range.file->Path(), reason); };

    // A range shorter than the header becomes empty bytes, which then fail the magic test.
    const Bytes headerBytes = range.Read(0, kHeaderSize).ValueOr({});
    LittleEndianReader header(headerBytes);
    if (AsText(header.Take(kMagic.size())) != kMagic) return refuse("not an asset bundle");
    const auto directorySize = header.Read<uint32_t>();
    const auto directoryCrc = header.Read<uint32_t>();
    if (crc != 0 && crc != directoryCrc) return refuse("the bundle has another checksum than expected");

    const auto directory = directorySize <= kMaxDirectorySize ? range.Read(kHeaderSize, directorySize) : Failure{};
    if (!directory || Crc32(*directory) != directoryCrc) return refuse("the bundle's directory is damaged");

    BundleFile bundle;
    bundle.m_data = range.Skip(kHeaderSize + directorySize);
    uint64_t offset = 0;
    for (LittleEndianReader reader(*directory); !reader.IsAtEnd();) {
        const std::string_view path = AsText(reader.Take(reader.Read<uint16_t>()));
        // Braces evaluate from left to right, which keeps these reads in the order Write appended
        // the fields; parentheses would not promise that.
        const Entry entry{offset, reader.Read<uint64_t>(), reader.Read<uint32_t>(), reader.Read<uint32_t>()};
        const uint64_t left = bundle.m_data.size - offset;
        // Subtracting from what is left, instead of adding the sizes, keeps a huge contentSize
        // from wrapping round. So offset never passes m_data.size.
        if (!reader || entry.contentSize > left || entry.optionsSize > left - entry.contentSize)
            return refuse("the bundle is cut short");
        offset += entry.contentSize + entry.optionsSize;
        bundle.m_entries.emplace_hint(bundle.m_entries.end(), path, entry);
    }
    return bundle;
}

std::vector<std::string> BundleFile::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(m_entries.size());
    for (const auto& [path, entry] : m_entries) paths.push_back(path);
    return paths;
}

std::optional<FileRange> BundleFile::Locate(std::string_view path) const {
    const auto found = m_entries.find(path);
    if (found == m_entries.end()) return std::nullopt;
    // The slice lies inside m_data, since Open checked each entry against it.
    return *m_data.Slice(found->second.offset, found->second.contentSize);
}

Result<AssetFile> BundleFile::Read(std::string_view path) const {
    const auto found = m_entries.find(path);
    if (found == m_entries.end()) return Fail("not in the bundle");
    const Entry& entry = found->second;

    auto bytes = m_data.Read(entry.offset, entry.contentSize + entry.optionsSize);
    if (!bytes) return Failure{bytes.Reason()};
    if (Crc32(*bytes) != entry.crc) return Fail("damaged in {0}", m_data.file->Path());
    std::string options(AsText(*bytes).substr(entry.contentSize));
    bytes->resize(entry.contentSize);
    return AssetFile{std::move(*bytes), std::move(options)};
}

}  // namespace gamehost
