#pragma once

#include "support/Paths.h"

namespace gamehost::fuzz {

/// What each fuzzer defines. Refusing the input is fine; a crash, a hang or a huge allocation is a finding.
void Feed(ByteView input);

/// For readers that take a path. The next call replaces the file.
inline fs::path AsFile(ByteView input) {
    static const test::TempFolder folder;
    File::Create(folder / "input")->Write(input).OrThrow();
    return folder / "input";
}

}  // namespace gamehost::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gamehost::fuzz::Feed({data, size});
    return 0;
}
