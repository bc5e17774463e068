#pragma once

#include <atomic>

namespace gamehost {

/// Counts the objects of a class that exist, so that a leak shows: `class Texture : ..., InstanceCount<Texture>`.
/// Objects of derived classes count, too.
template <class T>
class InstanceCount {
public:
    static int Live() { return live.load(std::memory_order_relaxed); }

private:
    friend T;

    InstanceCount() { live.fetch_add(1, std::memory_order_relaxed); }
    InstanceCount(const InstanceCount&) : InstanceCount() {}
    InstanceCount& operator=(const InstanceCount&) = default;
    ~InstanceCount() { live.fetch_sub(1, std::memory_order_relaxed); }

    static inline std::atomic<int> live = 0;
};

}  // namespace gamehost
