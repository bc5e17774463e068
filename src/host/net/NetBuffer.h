#pragma once

#include <optional>

#include "base/Bytes.h"

namespace gamehost {

/// Writes or reads the frames of the game servers' TCP protocol: the bytes 5A 4D, a time stamp and the body's
/// length, both of 32 bits and big-endian, and the body.
class NetBuffer {
public:
    struct MessageHead {
        static constexpr int HeadSize = 10;

        std::uint16_t MagicHead;
        std::uint32_t TimeStamp;
        std::uint32_t Length;
    };

    /// The largest frame, with its head.
    static constexpr std::size_t MAX_LENGTH = 1 << 20;
    static constexpr std::size_t kMaxBodyLength = MAX_LENGTH - MessageHead::HeadSize;
    static constexpr std::uint16_t MAGIC_HEADER = 0x4D5A;

    /// For writing.
    NetBuffer() : m_stream(std::in_place) {}
    /// For reading, which takes bytes off the front of the caller's view.
    explicit NetBuffer(ByteView& reader) : m_reader(&reader) {}

    /// Appends a frame; a body that is too long is logged and left out.
    void WritePacket(ByteView buffer);
    void WritePacket(std::string_view msg) { WritePacket(AsBytes(msg)); }
    /// The frames written so far; nothing, with a log line, unless writing.
    std::optional<Bytes> ToBytes() const;

    // Both throw when the bytes are not there.
    /// Nothing, with a log line and two bytes consumed, when the magic is wrong.
    std::optional<MessageHead> ReadHeader();
    /// The body that the last head announced, as a part of the caller's bytes.
    ByteView ReadBody() { return Take(m_header.Length); }

    void Close();

private:
    ByteView Take(std::size_t count);

    std::optional<Bytes> m_stream;
    ByteView* m_reader = nullptr;
    MessageHead m_header{};
};

}  // namespace gamehost
