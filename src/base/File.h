#pragma once

#include <cstdint>
#include <filesystem>

#include "base/Bytes.h"
#include "base/Result.h"

namespace gamehost {

namespace fs = std::filesystem;

/// An open regular file. Reads name their offset, so threads may share one, and it keeps its content when the
/// path is replaced. Every failure names the file.
class File {
public:
    static Result<File> OpenForReading(const fs::path& path);
    /// Makes the file and its folder when they are missing.
    static Result<File> OpenForAppending(const fs::path& path);
    /// As `OpenForAppending`, but empties a file that exists.
    static Result<File> Create(const fs::path& path);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    const fs::path& Path() const { return m_path; }
    int Descriptor() const { return m_descriptor; }
    std::uint64_t Size() const;

    /// Fills the whole buffer, or fails.
    Status ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;
    /// Checks the range against the file before allocating.
    Result<Bytes> ReadAt(std::uint64_t offset, std::uint64_t size) const;
    Status Write(ByteView bytes);
    /// A stretch of the other file, through one buffer of at most 1 MiB.
    Status WriteFrom(const File& source, std::uint64_t offset, std::uint64_t size);
    Status WriteFrom(const File& source) { return WriteFrom(source, 0, source.Size()); }
    Status Truncate(std::uint64_t size);
    /// Waits until what was written is on the disk, so that a power cut keeps it.
    Status Sync();
    /// For a writer that must hear of an error which the system only reports now. Nothing can be done afterwards.
    Status Close();

private:
    File(fs::path path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}
    static Result<File> Open(const fs::path& path, int flags);

    fs::path m_path;
    int m_descriptor;
};

}  // namespace gamehost
