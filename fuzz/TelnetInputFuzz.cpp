/*
 * Feeds the input byte by byte to a fresh TelnetInput.
 */
#include "Fuzz.h"
#include "host/tools/TelnetInput.h"

namespace gamehost::fuzz {

void Feed(ByteView input) {
    TelnetInput rules;
    for (const std::uint8_t byte : input) rules.Feed(byte);
}

}  // namespace gamehost::fuzz
