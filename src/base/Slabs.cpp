#include "base/Slabs.h"

#include <array>
#include <mutex>
#include <new>
#include <utility>

namespace gamehost {
namespace {

// The address sanitizer must see each block apart.
#if __has_feature(address_sanitizer)
constexpr bool kPlain = true;
#else
constexpr bool kPlain = false;
#endif

constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kSlabSize = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// The blocks of one size.
struct Size {
    FreeBlock* freed = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

struct Pool {
    std::mutex mutex;
    std::array<Size, kLargest / kStep> sizes;
    std::size_t taken = 0;
};

// Never freed, as blocks may be given back during the exit.
Pool& pool = *new Pool;

Size& SizeOf(std::size_t size) {
    return pool.sizes[(size + kStep - 1) / kStep - 1];
}

}  // namespace

void* Slabs::Take(std::size_t size) {
    if (!kPlain && size != 0 && size <= kLargest) {
        const std::size_t block = (size + kStep - 1) / kStep * kStep;
        const std::lock_guard lock(pool.mutex);
        ++pool.taken;
        Size& blocks = SizeOf(size);
        if (FreeBlock* freed = blocks.freed) {
            blocks.freed = freed->next;
            return freed;
        }
        if (static_cast<std::size_t>(blocks.end - blocks.next) < block) {
            blocks.next = static_cast<std::byte*>(::operator new(kSlabSize));
            blocks.end = blocks.next + kSlabSize / block * block;
        }
        return std::exchange(blocks.next, blocks.next + block);
    }
    return ::operator new(size);
}

void Slabs::Give(void* block, std::size_t size) noexcept {
    if (!kPlain && size != 0 && size <= kLargest) {
        const std::lock_guard lock(pool.mutex);
        Size& blocks = SizeOf(size);
        blocks.freed = new (block) FreeBlock{blocks.freed};
        return;
    }
    ::operator delete(block, size);
}

std::size_t Slabs::TakenCount() {
    const std::lock_guard lock(pool.mutex);
    return pool.taken;
}

}  // namespace gamehost
