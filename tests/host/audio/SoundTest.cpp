#include <cmath>

#include <gmock/gmock.h>
#include <sndfile.hh>

#include "support/TestGame.h"

namespace gamehost::test {
namespace {

void WriteSine(const fs::path& file, int format, int sampleRate, double seconds) {
    SndfileHandle sound(file.c_str(), SFM_WRITE, format, 1, sampleRate);
    for (int i = 0; i < seconds * sampleRate; ++i) {
        const double sample = 0.5 * std::sin(2 * M_PI * 440 * i / sampleRate);
        sound.write(&sample, 1);
    }
}

TEST(Sound, ScriptsHearWhatAPlayerWould) {
    TestGame game;
    game.UseScenario("host/audio/Sound")
        .Write("Audio/Main.sheet", R"({"Cues": {"beep": {"Wave": "beep.wav"},
            "theme": {"Wave": "theme.ogg", "Category": "Music", "Controls": {"Distance": [[0, 1], [10, 0]]}}}})")
        .Write("Audio/Beats.sheet",
               R"({"Cues": {"once": {"Wave": "bar.wav", "Marks": [{"Time": 0.5, "Name": "half"}]},
            "march": {"Wave": "bar.wav", "Loop": true, "Bpm": 120,
                      "Marks": [{"Time": 0.75, "Name": "late"}, {"Time": 0.25, "Name": "early"}]},
            "twice": {"Wave": "bar.wav", "Marks": [{"Time": 0.1, "Name": "first"}, {"Time": 0.1, "Name": "second"}]}}})")
        .Write("Audio/Game.settings", R"({"Categories": [{"Name": "Sound", "Volume": 0.2}]})")
        .Write("Packaged/Audio/Packed.sheet", R"({"Cues": {"packed": {"Wave": "beep.wav"}}})");
    WriteSine(game.Content() / "Audio/beep.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 0.2);
    WriteSine(game.Content() / "Audio/theme.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 20);
    WriteSine(game.Content() / "Audio/bar.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1);
    const Outcome outcome = game.Run();
    EXPECT_TRUE(outcome) << outcome;
}

TEST(Sound, ThePackerNamesWhatIsWrong) {
    const std::pair<std::string_view, std::string> cases[] = {
        {R"({"Cues": {"a": {"Wave": "absent.wav"}}})", "the cue a names Audio/absent.wav"},
        {R"({"Cues": {"a": {"Wave": "noise.wav"}}})", "noise.wav: not a sound"},
        {R"({"Cues": {"a": {"Volume": "loud"}}})", "Cues.a.Volume: expected a number"},
    };
    for (const auto& [sheet, reason] : cases) {
        const Outcome outcome = TestGame().Write("Audio/Main.sheet", sheet).Write("Audio/noise.wav", "RIFF").Run();
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.log,
                    testing::AllOf(testing::HasSubstr("Audio/Main.sheet"), testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace gamehost::test
