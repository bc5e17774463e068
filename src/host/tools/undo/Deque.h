#pragma once

#include <optional>
#include <vector>

#include "base/Error.h"

namespace gamehost {

/// A double-ended queue in a ring of slots, which grows when it is full. `version` counts its changes.
template <class T>
class Deque {
public:
    Deque() = default;
    explicit Deque(int capacity) {
        if (capacity < 0) throw Error("capacity: The capacity must be greater than 0.");
        m_items.resize(static_cast<std::size_t>(capacity));
    }

    int Count() const { return m_count; }
    int Version() const { return m_version; }

    void AddTail(T item) {
        if (m_count == Length()) Grow();
        m_items[static_cast<std::size_t>(m_tail)] = std::move(item);
        m_tail = (m_tail + 1) % Length();
        ++m_count;
        ++m_version;
    }

    T RemoveTail() {
        if (m_count == 0) throw Error("Empty Queue");
        m_tail = (m_tail - 1 + Length()) % Length();
        T item = std::exchange(m_items[static_cast<std::size_t>(m_tail)], T());
        --m_count;
        ++m_version;
        return item;
    }

    /// The oldest is dropped.
    void RemoveHead() {
        if (m_count == 0) throw Error("Empty Queue");
        m_items[static_cast<std::size_t>(m_head)] = T();
        m_head = (m_head + 1) % Length();
        --m_count;
        ++m_version;
    }

    /// The newest, or none.
    std::optional<T> GetTail() const {
        if (m_count == 0) return std::nullopt;
        return m_items[static_cast<std::size_t>((m_tail - 1 + Length()) % Length())];
    }

    void Clear() {
        for (int i = 0; i < m_count; ++i) m_items[static_cast<std::size_t>((m_head + i) % Length())] = T();
        m_count = m_head = m_tail = 0;
        ++m_version;
    }

private:
    int Length() const { return static_cast<int>(m_items.size()); }

    /// To 4 slots from none, otherwise to twice one more than it holds, the oldest first.
    void Grow() {
        std::vector<T> grown(static_cast<std::size_t>(m_items.empty() ? 4 : 2 * (m_count + 1)));
        for (int i = 0; i < m_count; ++i)
            grown[static_cast<std::size_t>(i)] =
                std::move(m_items[static_cast<std::size_t>((m_head + i) % Length())]);
        m_items = std::move(grown);
        m_head = 0;
        m_tail = m_count;
        ++m_version;
    }

    std::vector<T> m_items;
    int m_count = 0;
    int m_head = 0;
    int m_tail = 0;
    int m_version = 0;
};

}  // namespace gamehost
