/*
 * Makes a converter for either byte order and holds the reads that do not depend on it:
 * floating-point values are read as integers of the same width, and their bits are reinterpreted.
 */
#include "host/net/EndianBitConverter.h"

#include "base/Error.h"

namespace gamehost {

std::unique_ptr<EndianBitConverter> EndianBitConverter::LittleEndian() {
    return std::make_unique<LittleEndianBitConverter>();
}

std::unique_ptr<EndianBitConverter> EndianBitConverter::BigEndian() {
    return std::make_unique<BigEndianBitConverter>();
}

bool EndianBitConverter::ToBoolean(ByteView value, int startIndex) const {
    CheckArguments(value, startIndex, 1);
    return value[startIndex] != 0;
}

float EndianBitConverter::ToSingle(ByteView value, int startIndex) const {
    return SingleConverter(ToInt32(value, startIndex)).GetFloatValue();
}

double EndianBitConverter::ToDouble(ByteView value, int startIndex) const {
    return std::bit_cast<double>(ToInt64(value, startIndex));
}

void EndianBitConverter::CheckArguments(ByteView value, int startIndex, int byteLength) {
    if (!value.data()) throw Error("the argument \"value\" is missing");
    // The subtraction is signed, so a view shorter than the value gives a negative limit: 2 bytes
    // for a 4-byte read give -2, and even index 0 throws.
    if (startIndex < 0 || startIndex > std::ssize(value) - byteLength)
        throw Error("the argument \"value\" is out of range: it has no {0} bytes at {1}", byteLength, startIndex);
}

}  // namespace gamehost
