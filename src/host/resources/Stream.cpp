/*
 * Reads from memory or from part of a file through one function, `m_readAt`, which each
 * constructor fills. `Read` is its only caller and cuts the buffer first, so no source is asked
 * for bytes past its end.
 */
#include "host/resources/Stream.h"

#include <algorithm>

namespace gamehost {

// `m_length` is declared before `m_readAt`, so the size is taken before the bytes are moved away.
Stream::Stream(Bytes bytes)
    : m_length(std::ssize(bytes)),
      m_readAt([bytes = std::move(bytes)](std::uint64_t position, std::span<std::uint8_t> buffer) {
          std::ranges::copy(ByteView(bytes).subspan(position, buffer.size()), buffer.begin());
      }) {}

Stream::Stream(FileRange range)
    : m_length(static_cast<std::int64_t>(range.size)),
      m_readAt([range = std::move(range)](std::uint64_t position, std::span<std::uint8_t> buffer) {
          range.file->ReadAt(range.offset + position, buffer).OrThrow();
      }) {}

std::int64_t Stream::Length() const {
    if (!IsOpen()) throw Error("the stream is closed");
    return m_length;
}

std::int64_t Stream::Position() const {
    Length();
    return m_position;
}

void Stream::SetPosition(std::int64_t position) {
    Seek(position, SeekOrigin::Begin);
}

std::int64_t Stream::Seek(std::int64_t offset, SeekOrigin origin) {
    const std::int64_t length = Length();
    std::int64_t position = origin == SeekOrigin::Current ? m_position : origin == SeekOrigin::End ? length : 0;
    // `m_position` changes only after both checks, so a refused seek leaves it alone. With length
    // 10, -4 from the end gives 6.
    if (__builtin_add_overflow(position, offset, &position) || position < 0)
        throw Error("the position lies outside the stream");
    return m_position = position;
}

std::size_t Stream::Left() const {
    // A position past the end would make the difference negative, and the cast would turn that
    // into a huge size.
    return static_cast<std::size_t>(std::max<std::int64_t>(Length() - m_position, 0));
}

std::size_t Stream::Read(std::span<std::uint8_t> buffer) {
    buffer = buffer.first(std::min(buffer.size(), Left()));
    // Skipped when empty, as the position may then lie beyond the source.
    if (!buffer.empty()) m_readAt(static_cast<std::uint64_t>(m_position), buffer);
    m_position += std::ssize(buffer);
    return buffer.size();
}

int Stream::ReadByte() {
    std::uint8_t byte = 0;
    return Read({&byte, 1}) == 1 ? byte : -1;
}

Bytes Stream::ReadToEnd() {
    Bytes bytes(Left());
    Read(bytes);
    return bytes;
}

}  // namespace gamehost
