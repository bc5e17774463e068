/*
 * Opens the input as a zip package and reads every entry it lists.
 */
#include "Fuzz.h"
#include "engine/assets/ZipIndex.h"

namespace gamehost::fuzz {

void Feed(ByteView input) {
    const auto index = ZipIndex::Open(AsFile(input));
    if (!index) return;
    for (const ZipIndex::Entry& entry : index->Entries()) std::ignore = index->Read(entry);
}

}  // namespace gamehost::fuzz
