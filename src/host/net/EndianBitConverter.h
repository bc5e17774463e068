/*
 * Turns primitive values into bytes and back, in a byte order that the chosen class fixes whatever
 * the machine's own order is. The base class maps unsigned, character and floating-point types
 * onto signed integers of the same width, so a byte order has to supply only the three integer
 * widths. The template at the end does that for both orders with one shift formula, and its reads
 * check the range before they touch a byte.
 */
#pragma once

#include <bit>
#include <memory>

#include "base/Bytes.h"

namespace gamehost {

/// The same 32 bits as a whole number and as a float.
class SingleConverter {
public:
    explicit SingleConverter(std::int32_t intValue) : m_bits(intValue) {}
    explicit SingleConverter(float floatValue) : m_bits(std::bit_cast<std::int32_t>(floatValue)) {}

    std::int32_t GetIntValue() const { return m_bits; }
    float GetFloatValue() const { return std::bit_cast<float>(m_bits); }

private:
    std::int32_t m_bits;
};

/// Primitive values to and from bytes in a fixed order. It has no state. Reading throws for bytes that are missing
/// or that end before the value does.
class EndianBitConverter {
public:
    static std::unique_ptr<EndianBitConverter> LittleEndian();
    static std::unique_ptr<EndianBitConverter> BigEndian();

    virtual ~EndianBitConverter() = default;

    virtual bool IsLittleEndian() const = 0;
    virtual Bytes GetBytes(std::int16_t value) const = 0;
    virtual Bytes GetBytes(std::int32_t value) const = 0;
    virtual Bytes GetBytes(std::int64_t value) const = 0;
    virtual std::int16_t ToInt16(ByteView value, int startIndex) const = 0;
    virtual std::int32_t ToInt32(ByteView value, int startIndex) const = 0;
    virtual std::int64_t ToInt64(ByteView value, int startIndex) const = 0;

    Bytes GetBytes(bool value) const { return {value}; }
    // The casts to a signed type keep the bit pattern: 0xFFFF goes through as -1 and still gives
    // the bytes FF FF.
    Bytes GetBytes(char16_t value) const { return GetBytes(static_cast<std::int16_t>(value)); }
    Bytes GetBytes(std::uint16_t value) const { return GetBytes(static_cast<std::int16_t>(value)); }
    Bytes GetBytes(std::uint32_t value) const { return GetBytes(static_cast<std::int32_t>(value)); }
    Bytes GetBytes(std::uint64_t value) const { return GetBytes(static_cast<std::int64_t>(value)); }
    Bytes GetBytes(float value) const { return GetBytes(SingleConverter(value).GetIntValue()); }
    Bytes GetBytes(double value) const { return GetBytes(std::bit_cast<std::int64_t>(value)); }

    bool ToBoolean(ByteView value, int startIndex) const;
    char16_t ToChar(ByteView value, int startIndex) const { return ToInt16(value, startIndex); }
    std::uint16_t ToUInt16(ByteView value, int startIndex) const { return ToInt16(value, startIndex); }
    // The conversion back to unsigned wraps modulo 2^32: the bytes FF FF FF FF are read as -1 and
    // returned as 4294967295.
    std::uint32_t ToUInt32(ByteView value, int startIndex) const { return ToInt32(value, startIndex); }
    std::uint64_t ToUInt64(ByteView value, int startIndex) const { return ToInt64(value, startIndex); }
    float ToSingle(ByteView value, int startIndex) const;
    double ToDouble(ByteView value, int startIndex) const;

    static void CheckArguments(ByteView value, int startIndex, int byteLength);
};

// The using declaration is needed because the overrides below would otherwise hide the base's
// other overloads, such as the one for float.
template <std::endian Order>
class OrderedBitConverter final : public EndianBitConverter {
public:
    using EndianBitConverter::GetBytes;

    bool IsLittleEndian() const override { return Order == std::endian::little; }
    Bytes GetBytes(std::int16_t value) const override { return Write(value, 2); }
    Bytes GetBytes(std::int32_t value) const override { return Write(value, 4); }
    Bytes GetBytes(std::int64_t value) const override { return Write(value, 8); }
    std::int16_t ToInt16(ByteView value, int startIndex) const override { return Read(value, startIndex, 2); }
    std::int32_t ToInt32(ByteView value, int startIndex) const override { return Read(value, startIndex, 4); }
    std::int64_t ToInt64(ByteView value, int startIndex) const override { return Read(value, startIndex, 8); }

private:
    // How many bits the byte at `index` lies above the low end of the value. For a width of 4,
    // index 0 gives 0 in little-endian and 24 in big-endian order.
    int Shift(int index, int width) const { return 8 * (IsLittleEndian() ? index : width - 1 - index); }

    Bytes Write(std::uint64_t bits, int width) const {
        Bytes bytes(width);
        // A negative value arrives sign-extended to 64 bits, but only its low `width` bytes are
        // taken: -2 as 16 bits gives FE FF in little-endian order.
        for (int i = 0; i < width; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> Shift(i, width));
        return bytes;
    }

    std::uint64_t Read(ByteView value, int startIndex, int width) const {
        CheckArguments(value, startIndex, width);
        std::uint64_t bits = 0;
        // Each byte is widened first, because shifts go up to 56 bits, too far for an int. The
        // bytes 01 02 give 258 in big-endian and 513 in little-endian order.
        for (int i = 0; i < width; ++i) bits |= std::uint64_t{value[startIndex + i]} << Shift(i, width);
        return bits;
    }
};

using BigEndianBitConverter = OrderedBitConverter<std::endian::big>;
using LittleEndianBitConverter = OrderedBitConverter<std::endian::little>;

}  // namespace gamehost
