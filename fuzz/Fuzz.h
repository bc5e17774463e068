#pragma once

#include "base/Bytes.h"

namespace gamehost::fuzz {

/// What each fuzzer defines. Refusing the input is fine; a crash, a hang or a huge allocation is a finding.
void Feed(ByteView input);

}  // namespace gamehost::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gamehost::fuzz::Feed({data, size});
    return 0;
}
