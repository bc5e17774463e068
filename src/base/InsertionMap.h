/*
 * Pairs a linked list, which holds the entries in order, with a hash index that leads from a key
 * to its place in the list. Lookups go through the index and walks through the list, so each
 * change has to keep the same keys in both. New entries come in through try_emplace, on which the
 * other inserting methods build. A key is stored twice, once in either container.
 */
#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace gamehost {

/// A map that walks its entries in the order in which their keys were first entered, with lookups by hash.
/// Assigning to a present key keeps its place; erasing and entering it again puts it last. Iterators and
/// references stay valid until their own entry is erased.
template <class K, class V>
class InsertionMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    InsertionMap() = default;
    InsertionMap(const InsertionMap& other) { *this = other; }
    // A moved list keeps its nodes, so the iterators in the moved index still hold.
    InsertionMap(InsertionMap&&) noexcept = default;
    InsertionMap& operator=(InsertionMap&&) noexcept = default;
    InsertionMap& operator=(const InsertionMap& other) {
        if (this == &other) return *this;
        clear();
        // Copying the members instead would leave the new index pointing into the other map's
        // list.
        for (const auto& [key, value] : other) emplace(key, value);
        return *this;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    iterator find(const K& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? end() : found->second;
    }
    const_iterator find(const K& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? end() : const_iterator(found->second);
    }
    bool contains(const K& key) const { return m_index.contains(key); }

    /// Throws `std::out_of_range` for an absent key.
    V& at(const K& key) { return m_index.at(key)->second; }
    const V& at(const K& key) const { return m_index.at(key)->second; }
    // An absent key is entered with a value-initialized V, so reading through this can grow the
    // map.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... arguments) {
        // Returns before the arguments are used. insert_or_assign relies on that: for a present
        // key it forwards the same value a second time.
        if (const auto found = m_index.find(key); found != m_index.end()) return {found->second, false};
        m_entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                               std::forward_as_tuple(std::forward<Args>(arguments)...));
        return {m_index.emplace(key, std::prev(m_entries.end())).first->second, true};
    }
    template <class Value>
    std::pair<iterator, bool> emplace(const K& key, Value&& value) {
        return try_emplace(key, std::forward<Value>(value));
    }
    template <class Value>
    std::pair<iterator, bool> insert_or_assign(const K& key, Value&& value) {
        auto [entry, isNew] = try_emplace(key, std::forward<Value>(value));
        if (!isNew) entry->second = std::forward<Value>(value);
        return {entry, isNew};
    }

    std::size_t erase(const K& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) return 0;
        // key may refer to the key inside the entry destroyed here, so the index is then erased by
        // found, not by key.
        m_entries.erase(found->second);
        m_index.erase(found);
        return 1;
    }
    iterator erase(iterator entry) {
        // The index goes first, as its key is read from the entry that the next line destroys.
        m_index.erase(entry->first);
        return m_entries.erase(entry);
    }
    void clear() {
        m_index.clear();
        m_entries.clear();
    }

private:
    std::list<value_type> m_entries;
    std::unordered_map<K, iterator> m_index;
};

}  // namespace gamehost
