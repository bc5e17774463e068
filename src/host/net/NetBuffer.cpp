/*
 * Writes frames into a buffer of its own, or reads them from a view that belongs to the caller.
 * The constructor chooses the mode, and calls that do not fit it throw or are logged. Reading goes
 * through Take, which moves the caller's view forward.
 */
#include "host/net/NetBuffer.h"

#include <utility>

#include "base/Error.h"
#include "engine/core/EngineLog.h"
#include "host/net/EndianBitConverter.h"

namespace gamehost {
namespace {

const BigEndianBitConverter bigEndianConverter;
const LittleEndianBitConverter littleEndianConverter;

}  // namespace

void NetBuffer::WritePacket(ByteView buffer) {
    if (!m_stream) throw Error("this frame buffer is not for writing");
    if (buffer.size() > kMaxBodyLength) return EngineLog::Error("Message length({0} is too long", buffer.size());
    const auto append = [this](ByteView bytes) { m_stream->insert(m_stream->end(), bytes.begin(), bytes.end()); };
    // The argument types choose the field widths. A body of 3 bytes gives 5A 4D, four zero bytes
    // as the time stamp, 00 00 00 03 and the body, 13 bytes in all.
    append(littleEndianConverter.GetBytes(MAGIC_HEADER));
    append(bigEndianConverter.GetBytes(std::uint32_t{0}));
    append(bigEndianConverter.GetBytes(static_cast<std::uint32_t>(buffer.size())));
    append(buffer);
}

std::optional<Bytes> NetBuffer::ToBytes() const {
    if (!m_stream) EngineLog::Error("Can not call ToBytes when writer is null");
    return m_stream;
}

std::optional<NetBuffer::MessageHead> NetBuffer::ReadHeader() {
    if (littleEndianConverter.ToUInt16(Take(2), 0) != MAGIC_HEADER) {
        EngineLog::Error("Invalid msg header");
        return std::nullopt;
    }
    const ByteView fields = Take(8);
    return m_header = {MAGIC_HEADER, bigEndianConverter.ToUInt32(fields, 0),
                       bigEndianConverter.ToUInt32(fields, 4)};
}

void NetBuffer::Close() {
    m_stream.reset();
    m_reader = nullptr;
}

ByteView NetBuffer::Take(std::size_t count) {
    // Also throws in a buffer for writing and after Close. The check comes before the view moves,
    // so a failed call takes nothing.
    if (!m_reader || m_reader->size() < count) throw Error("this frame buffer has no {0} bytes to read", count);
    return std::exchange(*m_reader, m_reader->subspan(count)).first(count);
}

}  // namespace gamehost
