#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace gamehost {

/// Counts what a connection has received and the game has not yet seen, so that a peer which is faster than the
/// game is slowed down instead of filling the memory. Held by shared pointer; network thread only.
class ReadAhead : public std::enable_shared_from_this<ReadAhead> {
public:
    /// Travels with received bytes, which count until it is dropped, on any thread.
    using Receipt = std::shared_ptr<void>;

    Receipt Add(std::size_t bytes);
    bool IsFull() const { return m_waiting >= kLimit; }
    /// Runs `read` now or, when full, once the game has caught up.
    void WhenThereIsRoom(std::function<void()> read);

private:
    static constexpr std::size_t kLimit = 8 << 20;
    /// What it costs to pass on even an empty message.
    static constexpr std::size_t kOverhead = 256;

    void Resume();

    std::atomic<std::size_t> m_waiting = 0;
    std::function<void()> m_read;
};

}  // namespace gamehost
