#pragma once

#include <functional>

#include "engine/assets/FileRange.h"

namespace gamehost {

enum class SeekOrigin { Begin, Current, End };

/// Bytes to read and to seek in, in memory or in a file. Every use of a closed stream throws.
class Stream {
public:
    explicit Stream(Bytes bytes);
    explicit Stream(FileRange range);

    bool IsOpen() const { return static_cast<bool>(m_readAt); }
    std::int64_t Length() const;
    std::int64_t Position() const;
    /// It may lie past the end, but not before the beginning.
    void SetPosition(std::int64_t position);
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);

    /// Gives the number of bytes read, which is 0 at the end.
    std::size_t Read(std::span<std::uint8_t> buffer);
    /// -1 at the end.
    int ReadByte();
    Bytes ReadToEnd();

    void Close() { m_readAt = nullptr; }

private:
    std::size_t Left() const;

    std::int64_t m_length;
    std::int64_t m_position = 0;
    std::function<void(std::uint64_t position, std::span<std::uint8_t> buffer)> m_readAt;
};

}  // namespace gamehost
