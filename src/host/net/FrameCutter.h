#pragma once

#include <functional>

#include "base/Result.h"
#include "host/net/NetBuffer.h"

namespace gamehost {

/// Cuts a byte stream into the bodies of its frames, wherever its receives happen to end.
class FrameCutter {
public:
    /// The most bytes of one receive.
    static constexpr std::size_t MAX_READ = 1 << 20;

    /// Why the cutting stopped until the next receive. A bad head costs its first two bytes.
    enum class Stop { AwaitsHead, AwaitsBody, BadHead };

    /// Hands over every body that is complete, as a view that lasts for the call. Fails, and starts afresh, for a
    /// body that is too long and for more unread bytes than a sound stream can leave.
    Result<Stop> Feed(ByteView bytes, const std::function<void(ByteView)>& onBody);

    bool AwaitsBody() const { return m_header.has_value(); }
    void Reset() { *this = {}; }

private:
    Result<Stop> Cut(ByteView& unread, const std::function<void(ByteView)>& onBody);

    Bytes m_unread;
    std::optional<NetBuffer::MessageHead> m_header;
};

}  // namespace gamehost
