#pragma once

#include <cstddef>

namespace gamehost {

/// Memory for small objects, from any thread. Blocks of one size are cut one after another from large slabs, so
/// that objects made in a row lie side by side and a walk over them streams; a block that is given back goes to
/// the next taker of its size, and slabs are never given back to the system. Large sizes, and every size under
/// the address sanitizer, which must see each block apart, go to the ordinary allocator.
class Slabs {
public:
    /// Aligned as `operator new` aligns.
    static void* Take(std::size_t size);
    /// `size` is the one that it was taken with.
    static void Give(void* block, std::size_t size) noexcept;

    /// How many blocks were cut or taken again from slabs since the process started: allocations that the
    /// ordinary allocator never sees.
    static std::size_t TakenCount();
};

}  // namespace gamehost
