#pragma once

#include <optional>

#include "base/Bytes.h"

namespace gamehost {

/// The compression of the game servers' messages; docs/network.md gives the format. Any thread. Damaged input is
/// logged and gives whatever could be decoded, never more than ten times its own size.
class LZ77 {
public:
    static constexpr std::size_t LZ77_WIN_SIZE = 4096;
    static constexpr std::size_t LZ77_MAX_MATCHED = 16;

    /// The container: a type byte, the raw length and the token stream.
    static Bytes CompressEx(ByteView data);
    /// The bare token stream.
    static Bytes Compress(ByteView input);

    /// Nothing when no container of at least one byte begins at `start`.
    static std::optional<Bytes> DecompressEx(ByteView data, int start = 0);
    /// `total` is the length to expect, or 0.
    static Bytes Decompress(ByteView input, int start = 0, int total = 0);
};

}  // namespace gamehost
