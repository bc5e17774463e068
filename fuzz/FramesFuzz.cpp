#include "Fuzz.h"
#include "host/net/FrameCutter.h"

namespace gamehost::fuzz {

/// The first byte is the size of the receives.
void Feed(ByteView input) {
    if (input.empty()) return;
    FrameCutter cutter;
    const std::size_t size = input[0] + 1;
    for (std::size_t at = 1; at < input.size(); at += size) {
        std::ignore = cutter.Feed(input.subspan(at, std::min(size, input.size() - at)),
                                  [](ByteView body) { std::ignore = Bytes(body.begin(), body.end()); });
    }
}

}  // namespace gamehost::fuzz
