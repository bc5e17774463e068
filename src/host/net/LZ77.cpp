#include "host/net/LZ77.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <mutex>

#include "engine/core/EngineLog.h"

// The window is no buffer of its own: it is the last 4095 bytes of the plain data, which is all in memory.

namespace gamehost {
namespace {

static_assert(std::endian::native == std::endian::little);

constexpr std::uint8_t kContainerType = 2;
constexpr std::size_t kWord = 4;

// The tokens' sizes in bits.
constexpr int kLiteralBits = 10;
constexpr int kShortMatchBits = 13;
constexpr int kLongMatchBits = 17;

// Distances below a word are signals.
constexpr std::size_t kEndOfStream = 0;
constexpr std::size_t kWindowReset = 1;

std::uint32_t WordAt(const std::uint8_t* bytes) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, kWord);
    return word;
}

/// Where each 16-bit hash was last seen, or 0. Positions are stored above a base that rises with every input, so
/// that starting afresh need not clear 256 KiB.
class LastPositions {
public:
    void Begin(std::size_t inputSize) {
        if (m_top + inputSize > UINT32_MAX) {
            std::ranges::fill(m_Val2Pos, 0);
            m_top = 0;
        }
        m_base = m_top;
        m_top += inputSize;
    }
    std::size_t Find(std::uint32_t word) const {
        return std::max<std::size_t>(m_Val2Pos[Hash(word)], m_base) - m_base;
    }
    void Record(std::uint32_t word, std::size_t position) {
        m_Val2Pos[Hash(word)] = static_cast<std::uint32_t>(m_base + position);
    }

private:
    static std::uint16_t Hash(std::uint32_t word) { return static_cast<std::uint16_t>(word ^ word >> 16); }

    std::uint32_t m_Val2Pos[1 << 16];
    std::size_t m_base;
    std::size_t m_top;
};

std::mutex Locker;
LastPositions lastPositions;

/// Packs tokens from the lowest bit up, into memory with eight bytes to spare.
class TokenWriter {
public:
    explicit TokenWriter(std::uint8_t* out) : m_out(out) {}

    void Literal(std::uint8_t byte) { Put(byte ? byte << 2 | 1 : 0, byte ? kLiteralBits : 1); }
    void Match(std::size_t distance, std::size_t words) {
        distance <= 0xFF ? Put((words - 1) << 11 | distance << 3 | 3, kShortMatchBits)
                         : Put((words - 1) << 15 | distance << 3 | 7, kLongMatchBits);
    }
    /// Gives the end of the stream.
    std::uint8_t* Finish() {
        Match(kEndOfStream, 1);
        return m_out + (m_count > 0 ? 1 : 0);
    }

private:
    void Put(std::uint64_t token, int size) {
        m_bits |= token << m_count;
        m_count += size;
        std::memcpy(m_out, &m_bits, sizeof m_bits);
        m_out += m_count / 8;
        m_bits >>= m_count & ~7U;
        m_count %= 8;
    }

    std::uint8_t* m_out;
    std::uint64_t m_bits = 0;
    unsigned m_count = 0;
};

/// How many whole words repeat those that lie `distance` before them. A match never reaches into itself.
std::size_t MatchedWords(const std::uint8_t* at, std::size_t distance, std::size_t remaining) {
    if (distance >= LZ77::LZ77_WIN_SIZE) return 0;
    const std::size_t most = std::min({distance, remaining, LZ77::LZ77_MAX_MATCHED}) / kWord;
    std::size_t words = 0;
    while (words < most && WordAt(at + words * kWord) == WordAt(at + words * kWord - distance)) ++words;
    return words;
}

void AppendStream(Bytes& output, ByteView input) {
    const std::size_t start = output.size();
    output.resize(start + input.size() * kLiteralBits / 8 + 16);
    TokenWriter writer(output.data() + start);

    const std::scoped_lock lock(Locker);
    lastPositions.Begin(input.size());
    const std::uint8_t* const data = input.data();
    std::size_t at = 0;
    for (std::size_t recorded = 0; at + kWord <= input.size();) {
        // Only words that lie wholly behind the position are candidates.
        for (; recorded + kWord <= at; ++recorded) lastPositions.Record(WordAt(data + recorded), recorded);
        const std::size_t distance = at - lastPositions.Find(WordAt(data + at));
        if (const std::size_t words = MatchedWords(data + at, distance, input.size() - at)) {
            writer.Match(distance, words);
            at += words * kWord;
        } else {
            writer.Literal(data[at++]);
        }
    }
    while (at < input.size()) writer.Literal(data[at++]);
    output.resize(writer.Finish() - output.data());
}

class TokenReader {
public:
    explicit TokenReader(ByteView stream) : m_next(stream.data()), m_end(m_next + stream.size()) {}

    /// Whether that many bits are left. They are then the lowest of `Bits`.
    bool Has(unsigned count) {
        if (m_count < count) Refill();
        return m_count >= count;
    }
    std::uint64_t Bits() const { return m_bits; }
    void Skip(unsigned count) {
        m_bits >>= count;
        m_count -= count;
    }
    void SkipToByte() { Skip(m_count % 8); }

private:
    void Refill() {
        if (m_end - m_next >= std::ptrdiff_t{kWord}) {
            m_bits |= std::uint64_t{WordAt(m_next)} << m_count;
            m_next += kWord;
            m_count += 32;
            return;
        }
        for (; m_next != m_end; m_count += 8) m_bits |= std::uint64_t{*m_next++} << m_count;
    }

    const std::uint8_t* m_next;
    const std::uint8_t* m_end;
    std::uint64_t m_bits = 0;
    unsigned m_count = 0;
};

/// Appends a match, in which whatever lies before the last reset reads as zeros. May write up to the longest one.
void CopyMatch(std::uint8_t* out, std::size_t size, std::size_t distance, std::size_t length, std::size_t reset) {
    const std::size_t from = size - distance;
    if (from >= reset && distance >= length) {
        std::memmove(out + size, out + from, LZ77::LZ77_MAX_MATCHED);
    } else {
        for (std::size_t i = 0; i < length; ++i) out[size + i] = from + i >= reset ? out[from + i] : 0;
    }
}

Bytes Decode(ByteView stream, std::size_t expected) {
    // A stream of nothing but signals must not flood the log.
    int linesLeft = 16;
    const auto note = [&](LogType type, const char* text) {
        if (linesLeft > 0) --linesLeft, EngineLog::Write(type, text);
    };

    // The expected length may be forged, but no stream grows tenfold.
    Bytes output(std::min(expected, stream.size() * 10) + LZ77::LZ77_MAX_MATCHED);
    std::size_t size = 0;
    std::size_t reset = 0;
    // At least the end token follows every other.
    for (TokenReader reader(stream); reader.Has(kShortMatchBits);) {
        if (size + LZ77::LZ77_MAX_MATCHED > output.size()) output.resize(output.size() * 2);
        if (const std::uint64_t bits = reader.Bits(); (bits & 3) != 3) {
            output[size++] = bits & 1 ? static_cast<std::uint8_t>(bits >> 2) : 0;
            reader.Skip(bits & 1 ? kLiteralBits : 1);
            continue;
        }
        const bool isLong = (reader.Bits() & 4) != 0;
        const unsigned tokenBits = isLong ? kLongMatchBits : kShortMatchBits;
        if (!reader.Has(tokenBits)) break;
        const std::size_t distance = reader.Bits() >> 3 & (isLong ? 0xFFF : 0xFF);
        const std::size_t length = ((reader.Bits() >> (tokenBits - 2) & 3) + 1) * kWord;
        reader.Skip(tokenBits);

        if (distance >= kWord && distance <= size) {
            CopyMatch(output.data(), size, distance, length, reset);
            size += length;
        } else if (distance == kEndOfStream) {
            break;
        } else if (distance == kWindowReset) {
            note(LogType::Info, "reset");
            reset = size;
            reader.SkipToByte();
        } else {
            note(LogType::Error, "bad offset");
        }
    }
    output.resize(size);
    return output;
}

/// Takes the raw length off the front; 0 when it is cut short or too large.
int TakeRawLength(ByteView& bytes) {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        if (bytes.empty()) return 0;
        const std::uint64_t group = bytes.front();
        bytes = bytes.subspan(1);
        length |= (group & 0x7F) << shift;
        if (group < 0x80) break;
    }
    return length <= INT_MAX ? static_cast<int>(length) : 0;
}

ByteView From(ByteView bytes, int start) {
    return start >= 0 && start < std::ssize(bytes) ? bytes.subspan(start) : ByteView();
}

}  // namespace

Bytes LZ77::CompressEx(ByteView data) {
    Bytes container = {kContainerType};
    for (std::size_t rest = data.size(); rest > 0; rest >>= 7)
        container.push_back((rest & 0x7F) | (rest > 0x7F ? 0x80 : 0));
    AppendStream(container, data);
    return container;
}

Bytes LZ77::Compress(ByteView input) {
    Bytes stream;
    AppendStream(stream, input);
    return stream;
}

std::optional<Bytes> LZ77::DecompressEx(ByteView data, int start) {
    const ByteView container = From(data, start);
    if (container.empty()) return std::nullopt;
    if (container.front() != kContainerType) {
        EngineLog::Error("Recv messages with unknow compress type:{0}", container.front());
        return std::nullopt;
    }
    ByteView stream = container.subspan(1);
    const int rawLength = TakeRawLength(stream);
    if (rawLength == 0) {
        EngineLog::Error("Bad source buffer (raw length == 0) to decompress");
        return std::nullopt;
    }
    return Decompress(stream, 0, rawLength);
}

Bytes LZ77::Decompress(ByteView input, int start, int total) {
    Bytes output = Decode(From(input, start), total > 0 ? total : LZ77_WIN_SIZE);
    if (total > 0 && std::ssize(output) != total)
        EngineLog::Error("LZ77 Decompress error, expired length{0} != real length{1}", total, output.size());
    return output;
}

}  // namespace gamehost
