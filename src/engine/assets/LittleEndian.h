#pragma once

#include <concepts>

#include "base/Bytes.h"

namespace gamehost {

/// Walks over untrusted bytes. Past their end it gives zeros and empty views, and tests as false from then on.
class LittleEndianReader {
public:
    explicit LittleEndianReader(ByteView bytes) : m_rest(bytes) {}

    explicit operator bool() const { return !m_overrun; }
    bool IsAtEnd() const { return m_rest.empty(); }

    ByteView Take(std::size_t count) {
        m_overrun = m_overrun || count > m_rest.size();
        const ByteView taken = m_overrun ? ByteView() : m_rest.first(count);
        m_rest = m_overrun ? ByteView() : m_rest.subspan(count);
        return taken;
    }

    template <std::unsigned_integral T>
    T Read() {
        std::uint64_t value = 0;
        for (int shift = 0; const std::uint64_t byte : Take(sizeof(T))) value |= byte << (8 * shift++);
        return static_cast<T>(value);
    }

private:
    ByteView m_rest;
    bool m_overrun = false;
};

template <std::unsigned_integral T>
void AppendLittleEndian(Bytes& bytes, std::uint64_t value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace gamehost
