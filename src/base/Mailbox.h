#pragma once

#include <mutex>
#include <vector>

namespace gamehost {

/// Carries items from any thread to one reader, in order. The lock is never held while an item is used.
template <class T>
class Mailbox {
public:
    void Post(T item) {
        const std::scoped_lock lock(m_mutex);
        m_items.push_back(std::move(item));
    }

    /// Everything posted so far. Allocates nothing.
    std::vector<T> Take() {
        const std::scoped_lock lock(m_mutex);
        return std::move(m_items);
    }

private:
    std::mutex m_mutex;
    std::vector<T> m_items;
};

}  // namespace gamehost
