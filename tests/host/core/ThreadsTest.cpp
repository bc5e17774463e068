#include <thread>

#include <gmock/gmock.h>

#include "base/Error.h"
#include "base/ThreadPool.h"
#include "host/core/DebugLoggerEx.h"
#include "host/core/Log.h"
#include "host/core/MainThreadDispatcher.h"
#include "host/core/ThreadDispatch.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(MainThreadDispatcher, RunsWhatWasPostedEvenBeforeItExisted) {
    std::string ran;
    std::thread([&] {
        MainThreadDispatcher::Enqueue([] { throw Error("bad action"); });
        MainThreadDispatcher::Enqueue([&] { ran += 'a', MainThreadDispatcher::Enqueue([&] { ran += 'b'; }); });
    }).join();
    SceneObject::New("root")->AddComponent<MainThreadDispatcher>();

    LogCapture log;
    StepFrames();
    EXPECT_EQ(ran, "a");
    StepFrames();
    EXPECT_EQ(ran, "ab");
    EXPECT_THAT(log.lines, ElementsAre(StartsWith("Error: bad action\nStacks:  at ")));
}

TEST(MainThreadDispatcher, FiresOneTimerAFrameAndAFailingOneOnlyOnce) {
    const auto dispatcher = SceneObject::New("root")->AddComponent<MainThreadDispatcher>();
    std::string ran;
    dispatcher->CreateTimer(0.01f, [&] { ran += 'b'; });
    dispatcher->CreateTimer(0.01f, [&] { ran += 'c'; });
    dispatcher->CreateTimer(0, [&] { ran += 'a', throw Error("bad timer"); });
    for (int frame = 0; frame < 4; ++frame, ran += '|') StepFrames();
    EXPECT_EQ(ran, "a|b|c||");
}

TEST(ThreadDispatch, ReportsEveryOutcome) {
    const std::tuple<std::function<bool()>, bool, std::string> cases[] = {
        {[] { return true; }, true, ""},
        {[] { return false; }, false, ""},
        {[]() -> bool { throw Error("no room"); }, false, "no room"},
        {nullptr, false, "func is null !"},
    };
    for (const auto& [function, finish, message] : cases) {
        const auto job = std::make_shared<ThreadDispatch>();
        job->Start(function);
        ThreadPool::Shared().Join();
        EXPECT_EQ(std::tuple(job->Done(), job->Progress(), job->Finish(), job->Message()),
                  std::tuple(true, 1, finish, message));
    }
}

TEST(Logs, PrefixAndQueueTheirLinesAndOnlyLogAnAssertionWithoutAHost) {
    LogCapture log;
    Log::Debug("{malformed but dropped");
    Log::Warning("{{{0}}}", 1);
    EngineLog::Assert(false, "no host");
    std::thread([] { DebugLoggerEx::LogSimple("first of all"); }).join();
    StepFrames();
    EXPECT_THAT(log.lines,
                ElementsAre(testing::MatchesRegex(R"(\[Warn\] ..:..:.. \{1\})"), "no host", "first of all\n"));
}

}  // namespace
}  // namespace gamehost::test
