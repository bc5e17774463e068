#include <cmath>
#include <optional>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/video/VideoDecoder.h"
#include "support/MovieMaker.h"
#include "support/Paths.h"

namespace gamehost {
namespace {

using test::Rgb;

constexpr Rgb kRed{230, 20, 20};
constexpr Rgb kBlue{20, 20, 230};

class VideoDecoderTest : public testing::Test {
protected:
    std::unique_ptr<VideoDecoder> Open(const test::MovieSpec& spec, std::string_view name = "movie.avi") {
        const fs::path path = m_folder / name;
        test::MakeMovie(path, spec).OrThrow();
        auto file = FileRange::Open(path);
        auto decoder = VideoDecoder::Open(*file);
        EXPECT_TRUE(decoder) << (decoder ? "" : decoder.Reason());
        return decoder ? std::move(*decoder) : nullptr;
    }

    static test::MovieSpec RedThenBlue() {
        return {.frames = {kRed, kRed, kRed, kRed, kBlue, kBlue, kBlue, kBlue}};
    }

    /// The colour of a pixel of a frame, the bottom row 0 and in the middle of its row by default, which JPEG
    /// leaves near the one written.
    static Rgb At(const VideoDecoder& decoder, const VideoFrame& frame, int row, std::optional<int> column = {}) {
        const std::size_t at =
            (static_cast<std::size_t>(row) * decoder.Width() + column.value_or(decoder.Width() / 2)) * 4;
        return {frame.pixels[at], frame.pixels[at + 1], frame.pixels[at + 2]};
    }

    static Rgb Middle(const VideoDecoder& decoder, const VideoFrame& frame) {
        return At(decoder, frame, decoder.Height() / 2);
    }

    test::TempFolder m_folder;
};

/// The most memory that the process has held at once, in bytes.
std::int64_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::int64_t{usage.ru_maxrss} * 1024;
}

/// A chunk of a RIFF file: its four letters, its size as it says it, and what follows.
std::string Chunk(std::string_view letters, std::uint32_t size, std::string_view rest = {}) {
    std::string chunk(letters);
    for (int byte = 0; byte < 4; ++byte) chunk += static_cast<char>((size >> (8 * byte)) & 0xFF);
    return chunk += rest;
}

MATCHER_P(Near, colour, "") {
    return std::abs(arg.r - colour.r) < 24 && std::abs(arg.g - colour.g) < 24 && std::abs(arg.b - colour.b) < 24;
}

TEST_F(VideoDecoderTest, ShowsEachFrameAtItsTimeAndThenEnds) {
    const auto decoder = Open(RedThenBlue());
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->Width(), 64);
    EXPECT_EQ(decoder->Height(), 48);
    EXPECT_NEAR(decoder->Length(), 2, 0.01);
    EXPECT_FALSE(decoder->HasSound());

    // A frame a tenth of a second, as a game at 10 frames a second would ask.
    std::vector<std::int64_t> shown;
    for (int tenth = 0; tenth <= 20; ++tenth) {
        const auto frame = decoder->TakeFrame(tenth / 10.0, true);
        if (!frame) continue;
        shown.push_back(frame->index);
        EXPECT_NEAR(frame->time, frame->index * 0.25, 1e-6);
        EXPECT_THAT(Middle(*decoder, *frame), Near(frame->index < 4 ? kRed : kBlue)) << frame->index;
    }
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_TRUE(decoder->Ended());
    EXPECT_FALSE(decoder->Failure());
}

TEST_F(VideoDecoderTest, TellsTheLengthOfEachContainer) {
    // Their frames have no durations, as some muxers write them: the last one still lasts a quarter second.
    for (const std::string_view name : {"movie.avi", "movie.mkv"}) {
        const auto decoder = Open(RedThenBlue(), name);
        ASSERT_TRUE(decoder) << name;
        EXPECT_NEAR(decoder->Length(), 2, 0.01) << name;
        while (decoder->TakeFrame(10, true)) {
        }
        EXPECT_TRUE(decoder->Ended()) << name;
        EXPECT_FALSE(decoder->Failure()) << name;
    }
}

TEST_F(VideoDecoderTest, GivesTheBottomRowFirst) {
    // A picture of an odd height is turned over the other way. A width of no round number of pixels has the
    // scaler write past the ends of the rows.
    for (const auto [width, height] :
         {std::pair(64, 48), std::pair(64, 47), std::pair(41, 48), std::pair(41, 47)}) {
        const auto decoder = Open({.width = width, .height = height, .frames = {kBlue}, .topHalf = kRed});
        ASSERT_TRUE(decoder);
        const auto frame = decoder->TakeFrame(0, true);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->pixels.size(), static_cast<std::size_t>(width) * height * 4);
        // Away from the edge between the halves, which JPEG blurs.
        for (int row = 0; row < height; ++row) {
            if (std::abs(row - height / 2) < 4) continue;
            for (const int column : {0, width - 1})
                EXPECT_THAT(At(*decoder, *frame, row, column), Near(row < height / 2 ? kBlue : kRed))
                    << width << " x " << height << ", row " << row << ", column " << column;
        }
    }
}

TEST_F(VideoDecoderTest, SkipsWhatALateClockPassedAndSeeksBothWays) {
    const auto decoder = Open(RedThenBlue());
    ASSERT_TRUE(decoder);
    auto frame = decoder->TakeFrame(1.6, true);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->index, 6);
    EXPECT_FALSE(decoder->TakeFrame(1.7, true)) << "the same frame is not taken twice";

    decoder->Seek(0.3);
    frame = decoder->TakeFrame(0.3, true);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->index, 1);
    EXPECT_THAT(Middle(*decoder, *frame), Near(kRed));

    decoder->Seek(1.9);
    frame = decoder->TakeFrame(1.9, true);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->index, 7);
    EXPECT_FALSE(decoder->TakeFrame(5, true));
    EXPECT_TRUE(decoder->Ended());
}

TEST_F(VideoDecoderTest, GivesTheSoundTrackAtTheMixersRate) {
    auto spec = RedThenBlue();
    spec.toneHertz = 440;
    const auto decoder = Open(spec);
    ASSERT_TRUE(decoder);
    ASSERT_TRUE(decoder->HasSound());

    std::vector<float> samples;
    while (decoder->TakeFrame(2, true)) {
    }
    while (decoder->ReadSound(samples, 4096) > 0) {
    }
    const auto frames = static_cast<double>(samples.size() / VideoDecoder::kChannels);
    EXPECT_NEAR(frames / VideoDecoder::kSampleRate, 2, 0.05);

    int crossings = 0;
    for (std::size_t i = VideoDecoder::kChannels; i < samples.size(); i += VideoDecoder::kChannels)
        crossings += (samples[i - VideoDecoder::kChannels] < 0) != (samples[i] < 0);
    EXPECT_NEAR(crossings / (frames / VideoDecoder::kSampleRate), 880, 10);
    EXPECT_FLOAT_EQ(samples[100], samples[101]) << "mono reaches both sides";
}

TEST_F(VideoDecoderTest, ShowsAMovieWhoseSoundNoPhoneCouldPlay) {
    auto spec = RedThenBlue();
    spec.toneHertz = 440;
    // A resampler from such a rate would take gigabytes.
    spec.soundRate = 1'000'000;
    const auto decoder = Open(spec);
    ASSERT_TRUE(decoder);
    EXPECT_FALSE(decoder->HasSound());
    EXPECT_TRUE(decoder->TakeFrame(0, true));
}

TEST_F(VideoDecoderTest, RefusesWhatIsNoMovie) {
    const fs::path path = m_folder / "cut.avi";
    ReplaceFile(path, std::string_view("RIFF\x10\0\0\0AVI LIST", 16)).OrThrow();
    const auto decoder = VideoDecoder::Open(*FileRange::Open(path));
    ASSERT_FALSE(decoder);
    EXPECT_THAT(decoder.Reason(), testing::HasSubstr("the movie cannot be read"));
}

TEST_F(VideoDecoderTest, RefusesSizesThatTheFileCannotHoldWithoutTakingThem) {
    // A list of tags and its one tag that say they hold gigabytes, in a file of a few dozen bytes.
    const std::string tags = Chunk("LIST", 0xFFFF'FFF0, "INFO" + Chunk("INAM", 0x4000'0000, "a name"));
    const std::string bytes = Chunk("RIFF", static_cast<std::uint32_t>(tags.size() + 4), "AVI " + tags);
    const fs::path path = m_folder / "tagged.avi";
    ReplaceFile(path, std::string_view(bytes)).OrThrow();
    const std::int64_t before = PeakMemory();
    const auto decoder = VideoDecoder::Open(*FileRange::Open(path));
    EXPECT_FALSE(decoder);
    EXPECT_LT(PeakMemory() - before, 16 << 20);
}

TEST_F(VideoDecoderTest, ACutMovieNeverEndsWell) {
    const fs::path path = m_folder / "movie.avi";
    test::MakeMovie(path, RedThenBlue()).OrThrow();
    const auto whole = FileRange::Open(path);
    for (const double kept : {0.3, 0.6, 0.9}) {
        auto decoder = VideoDecoder::Open(*whole->Slice(0, static_cast<std::uint64_t>(whole->size * kept)));
        if (!decoder) {
            EXPECT_THAT(decoder.Reason(), testing::HasSubstr("the movie cannot be read")) << kept;
            continue;
        }
        while ((*decoder)->TakeFrame(10, true)) {
        }
        EXPECT_TRUE((*decoder)->Failure()) << kept;
        EXPECT_FALSE((*decoder)->Ended()) << kept;
    }
}

}  // namespace
}  // namespace gamehost
