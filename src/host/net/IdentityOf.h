#pragma once

#include <cstdint>

namespace gamehost {

/// A short number that tells connections to the same server apart in the log.
inline std::uint32_t IdentityOf(const void* connection) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(connection) / alignof(void*));
}

}  // namespace gamehost
