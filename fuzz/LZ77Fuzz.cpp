/*
 * Runs both decompressors on raw bytes, then aborts unless compressing and decompressing restores
 * the input.
 */
#include <algorithm>

#include "Fuzz.h"
#include "host/net/LZ77.h"

namespace gamehost::fuzz {

void Feed(ByteView input) {
    std::ignore = LZ77::DecompressEx(input);
    std::ignore = LZ77::Decompress(input);
    if (!std::ranges::equal(LZ77::Decompress(LZ77::Compress(input)), input)) std::abort();
}

}  // namespace gamehost::fuzz
