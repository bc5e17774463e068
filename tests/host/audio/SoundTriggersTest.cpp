#include <gmock/gmock.h>

#include "base/Bytes.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

/// A 16-bit mono WAV file of a square wave at half of full scale.
std::string SquareWave(double seconds) {
    constexpr int kRate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * kRate);
    std::string wave;
    const auto put = [&wave](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    wave += "RIFF";
    put(36 + samples * 2, 4);
    wave += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
    wave += "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) put(static_cast<std::uint16_t>((i / 25) % 2 ? 16384 : -16384), 2);
    return wave;
}

TEST(SoundTriggers, PlayWhatClipsAndObjectsAsk) {
    TestGame game;
    game.UseScenario("host/audio/SoundTriggers")
        .Write("Audio/Main.sheet", R"({"Cues": {"beep": {"Wave": "beep.wav"}, "hum": {"Wave": "hum.wav"}}})")
        .Write("Audio/beep.wav", SquareWave(0.2))
        .Write("Audio/hum.wav", SquareWave(3));
    const Outcome outcome = game.Run();
    EXPECT_TRUE(outcome) << outcome;
}

}  // namespace
}  // namespace gamehost::test
