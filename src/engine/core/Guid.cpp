/*
 * Fills a fixed 36-character pattern with random hexadecimal digits, leaving its hyphens and the
 * version digit 4 as they stand.
 */
#include "engine/core/Guid.h"

#include "engine/core/Random.h"

namespace gamehost {

std::string NewGuid() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = kDigits[Random::RangeInt(0, 16)];
        // The variant of random identities.
        if (place == 'y') place = kDigits[8 + Random::RangeInt(0, 4)];
    }
    return guid;
}

}  // namespace gamehost
