/*
 * Checks the layers between a message and the bytes on the wire: number conversion in both byte
 * orders, framing, cutting a received stream back into bodies, and LZ77 compression. Frames
 * written by NetBuffer are fed to FrameCutter in pieces of varying size. The compressor is
 * compared byte for byte with a second, slower encoder written here, and its output is decoded
 * again.
 */
#include <random>

#include <gmock/gmock.h>

#include "base/Encoding.h"
#include "host/net/EndianBitConverter.h"
#include "host/net/FrameCutter.h"
#include "host/net/LZ77.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Takes two digits at a time, so the text must have an even number of them.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (; !hex.empty(); hex.remove_prefix(2)) bytes.push_back(std::stoi(std::string(hex.substr(0, 2)), {}, 16));
    return bytes;
}

TEST(EndianBitConverter, KeepsItsOrderAndChecksItsRange) {
    const BigEndianBitConverter big;
    const auto little = EndianBitConverter::LittleEndian();
    EXPECT_EQ(ToHex(big.GetBytes(std::int16_t{-2})), "fffe");
    EXPECT_EQ(ToHex(big.GetBytes(1.0f)), "3f800000");
    EXPECT_EQ(ToHex(little->GetBytes(-2.0)), "00000000000000c0");
    EXPECT_EQ(big.ToInt32(FromHex("ff00000102"), 1), 258);
    EXPECT_EQ(little->ToUInt64(FromHex("02010000000000ff"), 0), 0xFF00000000000102);
    // Four bytes are needed: -1 lies before the array, and from 2 just three of the five are left.
    for (const int start : {-1, 2}) EXPECT_THROW(big.ToInt32(FromHex("ff00000102"), start), Error);
    EXPECT_THROW(big.ToInt64(FromHex("00"), 0), Error);
}

TEST(NetBuffer, WritesFramesUpToTheLimit) {
    const LogCapture log;
    NetBuffer buffer;
    buffer.WritePacket("");
    // With the ten-byte head this would make 1048577 bytes, one more than 1048576. The packet is
    // logged and dropped, and its neighbours stay intact.
    buffer.WritePacket(Bytes(1048567));
    buffer.WritePacket("A");
    EXPECT_EQ(ToHex(*buffer.ToBytes()), "5a4d00000000000000005a4d000000000000000141");
    EXPECT_THAT(log.lines, ElementsAre("Message length(1048567 is too long"));
}

struct FrameCutterTest : testing::Test {
    Result<FrameCutter::Stop> Feed(ByteView bytes) {
        return cutter.Feed(bytes, [this](ByteView body) { bodies.emplace_back(AsText(body)); });
    }

    FrameCutter cutter;
    std::vector<std::string> bodies;
};

TEST_F(FrameCutterTest, FindsTheSameBodiesWhereverReceivesEnd) {
    // The last body equals the two bytes that open a frame, 5a 4d, and must not be taken for a
    // head.
    const std::string expected[] = {"first", "", std::string(300, 'x'), "ZM"};
    NetBuffer frames;
    for (const std::string& body : expected) frames.WritePacket(body);
    const Bytes stream = *frames.ToBytes();
    // Steps from one byte to the whole stream put the cuts inside heads and bodies alike. The
    // cutter needs no reset between rounds, since the stream ends with a complete frame.
    for (std::size_t step = 1; step <= stream.size(); ++step, bodies.clear()) {
        for (std::size_t at = 0; at < stream.size(); at += step)
            ASSERT_TRUE(Feed(ByteView(stream).subspan(at, std::min(step, stream.size() - at))));
        ASSERT_THAT(bodies, ElementsAreArray(expected)) << step;
    }
}

TEST_F(FrameCutterTest, SkipsTwoBytesOfGarbageAReceiveButNotForEver) {
    // The first receive drops 01 02 and the second 03 04. The third then finds the frame, delivers
    // "A" and is left with 5a 4d, the start of another head.
    EXPECT_EQ(*Feed(FromHex("010203045a4d000000070000000141")), FrameCutter::Stop::BadHead);
    EXPECT_EQ(*Feed(FromHex("5a")), FrameCutter::Stop::BadHead);
    EXPECT_EQ(*Feed(FromHex("4d")), FrameCutter::Stop::AwaitsHead);
    EXPECT_THAT(bodies, ElementsAre("A"));

    cutter.Reset();
    const Bytes garbage(FrameCutter::MAX_READ);
    EXPECT_TRUE(Feed(garbage) && Feed(garbage));
    // Dropping two bytes a receive cannot keep up with MAX_READ new ones, so the backlog ends in
    // an error. The next head is recognised at once, which shows that failing also empties the
    // cutter.
    EXPECT_FALSE(Feed(garbage));
    EXPECT_EQ(*Feed(FromHex("5a4d00000000000ffff6")), FrameCutter::Stop::AwaitsBody);
}

/// The format's plainest encoder, with a real ring and one bit at a time.
Bytes CompressPlainly(const Bytes& input) {
    std::vector<bool> bits;
    // Bits go out lowest first, so a token's tag sits in its low bits and is read first.
    const auto put = [&](std::size_t token, int size) {
        for (int bit = 0; bit < size; ++bit) bits.push_back((token >> bit & 1) != 0);
    };
    Bytes ring(4096);
    std::vector<std::size_t> last(65536);
    const auto hash = [](auto at, std::size_t p) {
        return (at(p) | at(p + 1) << 8) ^ (at(p + 2) | at(p + 3) << 8);
    };
    const auto inRing = [&](std::size_t p) { return ring[p % 4096]; };

    for (std::size_t p = 0; p < input.size();) {
        // The table holds the latest position for a hash of four bytes. An unseen hash yields 0,
        // which the comparison below must confirm. With fewer than four bytes left the distance is
        // 0 and no match is possible.
        const std::size_t from = p + 4 <= input.size() ? last[hash([&](auto i) { return input[i]; }, p)] : p;
        const std::size_t distance = p - from;
        std::size_t same = 0;
        // Limiting the match to its distance keeps a copy from overlapping itself.
        while (distance < 4096 && same < std::min({distance, input.size() - p, 16UL}) &&
               inRing(from + same) == input[p + same])
            ++same;
        // Matches are stored in units of four, up to 16: eleven equal bytes become a copy of
        // eight. A zero byte costs one bit, another literal ten, and a match 13 or 17 depending on
        // its distance.
        if (same < 4) {
            input[p] ? put(input[p] * 4 + 1, 10) : put(0, 1);
        } else if (distance <= 255) {
            put((same / 4 - 1) << 11 | distance << 3 | 3, 13);
        } else {
            put((same / 4 - 1) << 15 | distance << 3 | 7, 17);
        }
        for (const std::size_t end = p + std::max(same / 4 * 4, 1UL); p < end; ++p) {
            ring[p % 4096] = input[p];
            // A position can be hashed once its fourth byte is in the ring, hence three bytes
            // late.
            if (p >= 3) last[hash(inRing, p - 3)] = p - 3;
        }
    }
    // A short match at distance 0 cannot occur, so it marks the end.
    put(3, 13);
    Bytes stream((bits.size() + 7) / 8);
    for (std::size_t i = 0; i < bits.size(); ++i) stream[i / 8] |= bits[i] << i % 8;
    return stream;
}

TEST(LZ77, WritesTheKnownContainers) {
    // For "A", 02 is the type and 01 the raw length. The literal is 0x41 * 4 + 1 = 261 in ten
    // bits, and the end mark follows from bit 10, giving 05 0d 00.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "020300"},
        {"A", "0201050d00"},
        {{"\0", 1}, "02010600"},
        {"abcdabcdabcdabcd", "02108525d658642360048c800100"},
        {"abcdefghabcdefghabcdefgh", "02188525d658649565d659684368080d00"},
    };
    for (const auto& [plain, hex] : cases) EXPECT_EQ(ToHex(LZ77::CompressEx(AsBytes(plain))), hex);
}

TEST(LZ77, AgreesWithThePlainEncoderAndRoundTrips) {
    std::mt19937 random(1);
    for (int round = 0; round < 120; ++round) {
        // Few symbols make near matches; the copies reach to just beyond the window.
        const unsigned symbols = std::array{1, 2, 5, 256}[round % 4];
        Bytes input(round < 40 ? round + 1 : 1 + random() % (round % 9 == 0 ? 100000 : 10000));
        for (std::size_t i = 0, back = 0; i < input.size(); ++i) {
            // Distances around 4096 test the window's edge, and those below 300 the change of
            // token at 255.
            if (i % 23 == 0) back = random() % 2 ? 4090 + random() % 10 : random() % 300;
            input[i] = back > 0 && back <= i ? input[i - back] : random() % symbols;
        }
        ASSERT_TRUE(LZ77::Compress(input) == CompressPlainly(input)) << round;
        ASSERT_TRUE(LZ77::DecompressEx(LZ77::CompressEx(input)) == input) << round;
    }
}

TEST(LZ77, DecodesWhatItCanOfOddInput) {
    const std::string badLength = "Bad source buffer (raw length == 0) to decompress";
    // The raw length has seven bits a byte, lowest first: ffffffff07 is 2147483647, while
    // ffffffff0f does not fit a positive int. A length that merely disagrees is logged and the
    // decoded byte is still returned.
    const struct {
        std::string_view container;
        OptionalText plain;
        std::vector<std::string> log;
    } cases[] = {
        {"", {}, {}},
        {"050100", {}, {"Recv messages with unknow compress type:5"}},
        {"02", {}, {badLength}},
        {"0200050d00", {}, {badLength}},
        {"02ffffffff0f050d00", {}, {badLength}},
        {"02ffffffff07050d00", "41", {"LZ77 Decompress error, expired length2147483647 != real length1"}},
        // "abcd", then: a long match cut short; a match that overlaps itself; one from before the beginning.
        {"02048525d658642700", "61626364", {}},
        {"020c8525d6586423680000", "616263646162636461626364", {}},
        {"02048525d658642b600000", "61626364", {"bad offset"}},
        // "abcd", a reset, and a match at the next byte.
        {"02088525d658640b0023600000", "6162636400000000", {"reset"}},
    };
    for (const auto& [container, plain, lines] : cases) {
        const LogCapture log;
        const auto result = LZ77::DecompressEx(FromHex(container));
        EXPECT_EQ(result ? ToHex(*result) : OptionalText(), plain) << container;
        EXPECT_EQ(log.lines, lines) << container;
    }
    for (const int start : {-1, 0, 9}) EXPECT_TRUE(LZ77::Decompress(FromHex("0300"), start).empty());
}

}  // namespace
}  // namespace gamehost::test
