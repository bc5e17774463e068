#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "base/Error.h"

namespace gamehost {

/// A growable array that hands out its whole backing array, capacity included, so that a mesh takes the data
/// without a copy. The elements between `size` and the capacity hold the zero value unless written. An index is
/// checked against the capacity only, and one beyond it throws. Main thread only.
template <class T>
class BetterList {
public:
    static constexpr int kFirstCapacity = 32;

    /// Absent until the list first grows.
    std::optional<std::vector<T>> buffer;
    /// The elements in use.
    int size = 0;

    int Capacity() const { return buffer ? static_cast<int>(buffer->size()) : 0; }

    T& operator[](int index) { return At(index); }
    const T& operator[](int index) const { return const_cast<BetterList&>(*this).At(index); }

    /// The whole backing array, what lies beyond `size` included; empty while there is none.
    std::span<T> Span() { return buffer ? std::span<T>(*buffer) : std::span<T>(); }
    std::span<const T> Span() const { return buffer ? std::span<const T>(*buffer) : std::span<const T>(); }

    void Add(const T& item) {
        if (size == Capacity()) AllocateMore();
        (*buffer)[size++] = item;
    }

    /// At or past `size`, the item is appended.
    void Insert(int index, const T& item) {
        if (size == Capacity()) AllocateMore();
        if (index < 0 || index >= size) return Add(item);
        std::move_backward(buffer->begin() + index, buffer->begin() + size, buffer->begin() + size + 1);
        (*buffer)[index] = item;
        ++size;
    }

    /// Doubles the capacity, to no less than 32.
    void AllocateMore() { Resize(std::max(kFirstCapacity, Capacity() * 2)); }

    /// Never shrinks; a negative count is 0.
    void PreAllocate(int count) {
        count = std::max(count, 0);
        if (!buffer || Capacity() < count) Resize(count);
    }

    void CleanPreWrite(int count) {
        size = 0;
        PreAllocate(count);
    }

    /// Fits the array to the elements in use, and drops it when there are none.
    void Trim() {
        if (size <= 0) return Release();
        if (size < Capacity()) buffer->resize(size);
    }

    /// The list's own array, trimmed; empty when there are no elements.
    std::span<T> ToArray() {
        Trim();
        return Span();
    }

    void Clear() { size = 0; }

    void ClearAnSetNull() {
        std::fill_n(Span().begin(), size, T{});
        size = 0;
    }

    /// Moves the non-null elements to the front, in their order. Values that cannot be null stay as they are.
    void ClearNullItem() {
        if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
            const auto used = Span().first(size);
            const auto kept =
                std::stable_partition(used.begin(), used.end(), [](const T& item) { return !!item; });
            std::fill(kept, used.end(), T{});
            size = static_cast<int>(kept - used.begin());
        }
    }

    void Release() {
        buffer.reset();
        size = 0;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) { RemoveAt(index, 1); }

    /// Removes up to `count` elements from `index` on; nothing for an index outside the used range.
    void RemoveAt(int index, int count) {
        if (index < 0 || index >= size || count <= 0) return;
        count = std::min(count, size - index);
        const auto used = Span().first(size);
        std::move(used.begin() + index + count, used.end(), used.begin() + index);
        std::fill(used.end() - count, used.end(), T{});
        size -= count;
    }

    /// Zeroes the first element equal to `item`; the size stays.
    bool SetItemNull(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) (*buffer)[index] = T{};
        return index >= 0;
    }

    /// The zero value when empty.
    T Pop() {
        if (size == 0) return T{};
        return std::exchange((*buffer)[--size], T{});
    }

    void Reverse() { std::reverse(Span().begin(), Span().begin() + size); }

    /// Bubble sort by a comparison that is below 0 when its first argument goes first; each pass ends where the
    /// last one last swapped. True when anything moved.
    template <class Comparison>
    bool Sort(Comparison&& comparison) {
        bool changed = false;
        for (int end = size;;) {
            int lastSwap = 0;
            for (int i = 1; i < end; ++i) {
                if (comparison((*buffer)[i], (*buffer)[i - 1]) < 0) {
                    std::swap((*buffer)[i], (*buffer)[i - 1]);
                    lastSwap = i;
                }
            }
            changed = changed || lastSwap > 0;
            if (lastSwap <= 1) return changed;
            end = lastSwap;
        }
    }

    /// Bubble sort in full passes by a comparison of (left, right, argument) that is above 0 when they must
    /// change places. True when anything moved.
    template <class Compare, class Argument>
    bool Sort(Compare&& compare, const Argument& argument) {
        bool changed = false;
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (int i = 1; i < size; ++i) {
                if (compare((*buffer)[i - 1], (*buffer)[i], argument) > 0) {
                    std::swap((*buffer)[i - 1], (*buffer)[i]);
                    swapped = changed = true;
                }
            }
        }
        return changed;
    }

    /// Reads `size` afresh at each step, so elements added on the way are reached.
    class Iterator {
    public:
        Iterator(BetterList* list, int index) : m_list(list), m_index(index) {}
        T& operator*() const { return (*m_list)[m_index]; }
        Iterator& operator++() { return ++m_index, *this; }
        bool operator!=(const Iterator&) const { return m_index < m_list->size; }

    private:
        BetterList* m_list;
        int m_index;
    };
    Iterator begin() { return {this, 0}; }
    Iterator end() { return {this, 0}; }

private:
    T& At(int index) {
        if (index < 0 || index >= Capacity())
            throw Error("index {0} lies outside a list of capacity {1}", index, Capacity());
        return (*buffer)[index];
    }

    int IndexOf(const T& item) const {
        const auto used = Span().first(size);
        const auto found = std::ranges::find(used, item);
        return found == used.end() ? -1 : static_cast<int>(found - used.begin());
    }

    /// The new places hold the zero value.
    void Resize(int capacity) {
        if (!buffer) buffer.emplace();
        buffer->resize(capacity);
    }
};

}  // namespace gamehost
