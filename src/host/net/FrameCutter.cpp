/*
 * Collects received bytes until whole frames are there: Feed appends them, Cut moves a view past
 * each frame, and Feed then drops what the view has passed. A head that has been read is kept
 * between calls, so the unread bytes then begin with its body.
 */
#include "host/net/FrameCutter.h"

#include <utility>

namespace gamehost {

Result<FrameCutter::Stop> FrameCutter::Feed(ByteView bytes, const std::function<void(ByteView)>& onBody) {
    if (const std::size_t size = m_unread.size() + bytes.size(); size > NetBuffer::MAX_LENGTH + MAX_READ) {
        Reset();
        return Fail("no frame was found in {0} received bytes", size);
    }
    m_unread.insert(m_unread.end(), bytes.begin(), bytes.end());
    ByteView unread = m_unread;
    auto stop = Cut(unread, onBody);
    m_unread.erase(m_unread.begin(), m_unread.end() - std::ssize(unread));
    if (!stop) Reset();
    return stop;
}

Result<FrameCutter::Stop> FrameCutter::Cut(ByteView& unread, const std::function<void(ByteView)>& onBody) {
    NetBuffer reader(unread);
    while (true) {
        if (!m_header) {
            if (unread.size() < NetBuffer::MessageHead::HeadSize) return Stop::AwaitsHead;
            // The reader works on `unread` itself, so this also moves the view past the head.
            m_header = reader.ReadHeader();
            if (!m_header) return Stop::BadHead;
        }
        const std::size_t length = m_header->Length;
        if (length > NetBuffer::kMaxBodyLength) return Fail("a message of {0} bytes is too long", length);
        // A length of 0 passes at once and hands over an empty body.
        if (unread.size() < length) return Stop::AwaitsBody;
        m_header.reset();
        onBody(std::exchange(unread, unread.subspan(length)).first(length));
    }
}

}  // namespace gamehost
