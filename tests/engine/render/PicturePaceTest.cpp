#include <gmock/gmock.h>

#include "engine/render/PicturePace.h"

namespace gamehost::test {
namespace {

using namespace std::chrono_literals;

TEST(PicturePace, ShowsUnpacedFramesOnceARefreshAndAChangeThatWaitedWithTheNextDueFrame) {
    PicturePace pace;
    const auto start = PicturePace::Clock::now();
    struct Frame {
        std::chrono::milliseconds at;
        bool changed;
        bool unpaced;
        bool shown;
    };
    const Frame frames[] = {
        {0ms, true, true, true},     // the first picture
        {5ms, true, true, false},    // too soon after it
        {10ms, false, true, false},  // owes the change, still too soon
        {20ms, false, true, true},   // a refresh later the waiting change is shown, though nothing changed since
        {25ms, false, true, false},  // nothing is owed
        {40ms, false, true, false},  // nor later
        {42ms, true, false, true},   // paced frames are shown as soon as they change
        {43ms, true, false, true},  {44ms, false, false, false},  // and only then
    };
    for (const auto& [at, changed, unpaced, shown] : frames) {
        const bool due = pace.IsDue(changed, unpaced, start + at);
        EXPECT_EQ(due, shown) << "at " << at.count() << " ms";
        if (due) pace.Shown(start + at);
    }
}

}  // namespace
}  // namespace gamehost::test
