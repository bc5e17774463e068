/*
 * Wraps a descriptor that is opened and checked in one place: the three public openers differ only
 * in the flags they give Open. A descriptor of -1 means that nothing is held, as after a move or
 * Close, and the destructor then does nothing. Reads leave the descriptor's position alone, while
 * writes go where it stands, or to the end when opened for appending.
 */
#include "base/File.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gamehost {
namespace {

// Reads errno, so it has to come straight after the call that failed, before anything else can
// change it.
Failure SystemFailure(const fs::path& path) {
    return Fail("{0}: {1}", path, std::generic_category().message(errno));
}

}  // namespace

Result<File> File::Open(const fs::path& path, int flags) {
    std::error_code reportedByOpen;
    // A folder that cannot be made is not reported here: the open below then fails and gives the
    // reason.
    if (flags & O_CREAT) fs::create_directories(path.parent_path(), reportedByOpen);

    // Without O_NONBLOCK, opening a named pipe would wait for its other end.
    File file(path, ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666));
    struct stat status{};
    if (file.m_descriptor < 0 || ::fstat(file.m_descriptor, &status) != 0) return SystemFailure(path);
    // A folder opens for reading without an error, so its kind has to be asked. Returning closes
    // the descriptor through the destructor.
    if (S_ISDIR(status.st_mode) || S_ISFIFO(status.st_mode)) return Fail("{0}: Not a regular file", path);
    return file;
}

Result<File> File::OpenForReading(const fs::path& path) {
    return Open(path, O_RDONLY);
}

Result<File> File::OpenForAppending(const fs::path& path) {
    return Open(path, O_RDWR | O_CREAT | O_APPEND);
}

Result<File> File::Create(const fs::path& path) {
    return Open(path, O_RDWR | O_CREAT | O_TRUNC);
}

File::File(File&& other) noexcept
    : m_path(std::move(other.m_path)), m_descriptor(std::exchange(other.m_descriptor, -1)) {}

File& File::operator=(File&& other) noexcept {
    // The old descriptor passes to other and is closed when that is destroyed.
    std::swap(m_path, other.m_path);
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

File::~File() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

std::uint64_t File::Size() const {
    struct stat status{};
    return ::fstat(m_descriptor, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

Status File::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
    while (!buffer.empty()) {
        // pread may give less than asked: of 10 bytes, 6 may come first, and the next turn asks
        // for 4 at offset + 6.
        const auto count = ::pread(m_descriptor, buffer.data(), buffer.size(), static_cast<off_t>(offset));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return SystemFailure(m_path);
        if (count == 0) return Fail("{0}: Unexpected end of file", m_path);
        offset += static_cast<std::uint64_t>(count);
        buffer = buffer.subspan(static_cast<std::size_t>(count));
    }
    return {};
}

Result<Bytes> File::ReadAt(std::uint64_t offset, std::uint64_t size) const {
    const std::uint64_t end = Size();
    // Compares without adding, since offset + size could wrap around. With 100 bytes, offset 90
    // leaves 10, so a size of 20 fails.
    if (offset > end || size > end - offset) return Fail("{0}: Unexpected end of file", m_path);
    Bytes bytes(size);
    if (const Status read = ReadAt(offset, bytes); !read) return Failure{read.Reason()};
    return bytes;
}

Status File::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const auto count = ::write(m_descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return SystemFailure(m_path);
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return {};
}

Status File::WriteFrom(const File& source, std::uint64_t offset, std::uint64_t size) {
    Bytes buffer(std::min<std::uint64_t>(size, 1 << 20));
    // 2.5 MiB are copied as 1, 1 and 0.5 MiB.
    for (std::uint64_t done = 0; done < size; done += buffer.size()) {
        buffer.resize(std::min<std::uint64_t>(buffer.size(), size - done));
        if (Status read = source.ReadAt(offset + done, buffer); !read) return read;
        if (Status written = Write(buffer); !written) return written;
    }
    return {};
}

Status File::Truncate(std::uint64_t size) {
    if (::ftruncate(m_descriptor, static_cast<off_t>(size)) != 0) return SystemFailure(m_path);
    return {};
}

Status File::Sync() {
    if (::fdatasync(m_descriptor) != 0) return SystemFailure(m_path);
    return {};
}

Status File::Close() {
    // Given up even when close fails, so that the destructor cannot close a number which the
    // system may have handed out again.
    if (::close(std::exchange(m_descriptor, -1)) != 0) return SystemFailure(m_path);
    return {};
}

}  // namespace gamehost
