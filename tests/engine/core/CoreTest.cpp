#include <thread>

#include <gmock/gmock.h>

#include "engine/core/StoredSettings.h"
#include "support/Frames.h"
#include "support/Paths.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(EngineLog, HooksHearOtherThreadsAtTheNextFrame) {
    LogCapture log;
    std::thread([] { EngineLog::Warning("from {0}", "afar"); }).join();
    EngineLog::Info("{verbatim}");
    StepFrames();
    EXPECT_THAT(log.lines, ElementsAre("{verbatim}", "from afar"));
}

TEST(StoredSettings, AreWrittenOnceAFrameAtPauseAndAtQuitAndADamagedFileIsSetAside) {
    const TempFolder folder;
    StoredSettings::Open(folder / "settings");
    const auto written = [&] { return ReadText(folder / "settings").ValueOr("none"); };
    const std::function<void()> ends[] = {
        [] { StepFrames(); }, [] { MainLoop::SetPaused(true), MainLoop::SetPaused(false); }, MainLoop::Shutdown};
    for (int level = 0; level < std::ssize(ends); ++level) {
        StoredSettings::SetInt("level", level);
        const std::string entry = Format("\"level\": {0}", level);
        EXPECT_THAT(written(), Not(HasSubstr(entry))) << level;
        ends[level]();
        EXPECT_THAT(written(), HasSubstr(entry)) << level;
    }
    EXPECT_THROW(StoredSettings::SetString("name", "\xFF"), Error);
    StoredSettings::Open(folder / "settings");
    EXPECT_EQ(StoredSettings::GetInt("level"), 2);
    EXPECT_EQ(StoredSettings::GetString("level", "none"), "none");

    LogCapture log;
    ReplaceFile(folder / "settings", "{\"level\": ").OrThrow();
    StoredSettings::Open(folder / "settings");
    EXPECT_FALSE(StoredSettings::HasKey("level"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(*ReadText(folder / "settings.damaged"), "{\"level\": ");
}

}  // namespace
}  // namespace gamehost::test
