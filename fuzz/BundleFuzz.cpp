#include "Fuzz.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/LittleEndian.h"

namespace gamehost::fuzz {

void ReadAll(ByteView bytes) {
    const auto bundle = BundleFile::Open(*FileRange::Open(AsFile(bytes)));
    if (!bundle) return;
    for (const std::string& path : bundle->Paths()) std::ignore = bundle->Read(path);
}

void Feed(ByteView input) {
    ReadAll(input);

    // Chance never passes the checksum, so the first half also serves as a directory that has the right one.
    const ByteView directory = input.first(input.size() / 2);
    Bytes sealed = ToBytes("GHB1");
    AppendLittleEndian<std::uint32_t>(sealed, directory.size());
    AppendLittleEndian<std::uint32_t>(sealed, Crc32(directory));
    sealed.insert(sealed.end(), input.begin(), input.end());
    ReadAll(sealed);
}

}  // namespace gamehost::fuzz
