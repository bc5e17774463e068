/*
 * Follows a package from its tail to its index to the file "a", and aborts if a part that was
 * accepted does not lie inside the input.
 */
#include <cstdlib>

#include "Fuzz.h"
#include "host/update/IntegrityPackage.h"

namespace gamehost::fuzz {
namespace {

ByteView Cut(ByteView package, const IntegrityPackage::Part& part) {
    if (part.offset < 0 || part.size < 0 || part.Last() >= std::ssize(package)) std::abort();
    return package.subspan(part.offset, part.size);
}

}  // namespace

/// Every part that is accepted must lie inside the package.
void Feed(ByteView input) {
    (void)IntegrityPackage::ParseNames(AsText(input));

    const auto tail = IntegrityPackage::LocateTail(std::ssize(input));
    const auto index = tail ? IntegrityPackage::LocateIndex(std::ssize(input), Cut(input, *tail)) : tail;
    if (!index) return;
    const auto package = IntegrityPackage::ParseIndex(*index, Cut(input, *index));
    // When ParseIndex refuses, the index part stands in, which has already passed Cut.
    if (const auto file = package ? package->Find("a") : index) Cut(input, *file);
}

}  // namespace gamehost::fuzz
