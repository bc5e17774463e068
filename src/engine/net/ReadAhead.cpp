/*
 * Adds up the cost of unseen bytes and holds back one read while the sum is at the limit.
 */
#include "engine/net/ReadAhead.h"

#include <utility>

#include "engine/net/NetworkThread.h"

namespace gamehost {

ReadAhead::Receipt ReadAhead::Add(std::size_t bytes) {
    const std::size_t cost = bytes + kOverhead;
    m_waiting += cost;
    return {this, [self = shared_from_this(), cost](void*) {
                const std::size_t before = self->m_waiting.fetch_sub(cost);
                // Only the drop that crosses the limit resumes: from 8,388,700 waiting, a cost of
                // 356 leaves 8,388,344, below 8,388,608.
                if (before >= kLimit && before - cost < kLimit) NetworkThread::Post([self] { self->Resume(); });
            }};
}

void ReadAhead::WhenThereIsRoom(std::function<void()> read) {
    m_read = std::move(read);
    Resume();
}

void ReadAhead::Resume() {
    if (m_read && !IsFull()) std::exchange(m_read, nullptr)();
}

}  // namespace gamehost
