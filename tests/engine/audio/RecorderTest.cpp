/*
 * Writes two seconds of a 440 Hz tone as the wave of a cue, then runs the Recorder scenario, whose
 * outcome decides the test.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <sndfile.hh>

#include "support/TestGame.h"

namespace gamehost::test {
namespace {

TEST(Recorder, HearsTheMixWhereThereIsNoMicrophone) {
    TestGame game;
    game.UseScenario("engine/audio/Recorder")
        .Write("Audio/Main.sheet", R"({"Cues": {"tone": {"Wave": "tone.wav"}}})");
    SndfileHandle sound((game.Content() / "Audio/tone.wav").c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                        1, 44100);
    for (int i = 0; i < 2 * 44100; ++i) {
        // Libsndfile scales doubles between -1 and 1 to 16 bits, so this peaks at half of full
        // scale.
        const double sample = 0.5 * std::sin(2 * M_PI * 440 * i / 44100);
        sound.write(&sample, 1);
    }
    const Outcome outcome = game.Run();
    EXPECT_TRUE(outcome) << outcome;
}

}  // namespace
}  // namespace gamehost::test
