#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace gamehost {

/// Lists that a function keeps from one call to the next, one for each depth of calls that nest, directly or
/// through callbacks; so the function allocates nothing once its lists are large enough. Main thread only:
///
///     static NestedLists<Component*> lists;
///     const auto affected = lists.Take();
///     affected->push_back(component);
template <class T>
class NestedLists {
public:
    /// An empty list for as long as it lives, emptied again when it ends.
    class Lease {
    public:
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() {
            m_list.clear();
            --m_owner.m_depth;
        }

        std::vector<T>& operator*() const { return m_list; }
        std::vector<T>* operator->() const { return &m_list; }

    private:
        friend NestedLists;
        Lease(NestedLists& owner, std::vector<T>& list) : m_owner(owner), m_list(list) {}

        NestedLists& m_owner;
        std::vector<T>& m_list;
    };

    Lease Take() {
        // A deque keeps the lists of the calls outside this one in place.
        if (m_lists.size() == m_depth) m_lists.emplace_back();
        std::vector<T>& list = m_lists[m_depth++];
        list.clear();
        return Lease(*this, list);
    }

private:
    std::deque<std::vector<T>> m_lists;
    std::size_t m_depth = 0;
};

}  // namespace gamehost
