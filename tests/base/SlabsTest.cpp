/*
 * Checks the block allocator for close packing, reuse, alignment and use from several threads.
 * Each block goes back with the size it was taken with.
 */
#include <cstdint>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "base/Slabs.h"

namespace gamehost::test {
namespace {

// As integers, the addresses of separate blocks can be subtracted and checked for alignment.
std::uintptr_t Address(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

TEST(Slabs, BlocksOfOneSizeLieSideBySideAndAreTakenAgain) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer sees each block apart";
#endif
    // A size of its own, so that no other test's blocks lie between.
    constexpr std::size_t kSize = 1000;
    std::vector<void*> blocks;
    for (int i = 0; i < 20; ++i) blocks.push_back(Slabs::Take(kSize));
    int neighbours = 0;
    // A request of 1000 bytes takes 1008, the next multiple of 16. Twenty blocks make 19 steps,
    // and one of them may cross to another slab, which leaves at least 18.
    for (std::size_t i = 1; i < blocks.size(); ++i)
        neighbours += Address(blocks[i]) - Address(blocks[i - 1]) == 1008;
    // A slab holds 65 of them, so at most one step crosses to another.
    EXPECT_GE(neighbours, 18);

    Slabs::Give(blocks[7], kSize);
    // The block given back last is the next one taken, so blocks[7] is valid again for the loop
    // below.
    EXPECT_EQ(Slabs::Take(kSize), blocks[7]);
    for (void* block : blocks) Slabs::Give(block, kSize);
}

// Four threads take and give at the same time. The sizes include zero, which must also yield an
// aligned address, and both sides of 1024.
TEST(Slabs, AlignsEverySizeAndServesManyThreads) {
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([] {
            for (int round = 0; round < 200; ++round) {
                std::vector<std::pair<void*, std::size_t>> taken;
                for (const std::size_t size : {0, 1, 16, 24, 200, 1024, 1025, 100000}) {
                    auto* block = static_cast<unsigned char*>(Slabs::Take(size));
                    EXPECT_EQ(Address(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0U) << size;
                    // Writes to the full requested size, so a block that is too small can damage
                    // its neighbour or trip a sanitizer.
                    std::fill(block, block + size, 0xA5);
                    taken.emplace_back(block, size);
                }
                for (const auto [block, size] : taken) Slabs::Give(block, size);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
}

}  // namespace
}  // namespace gamehost::test
