#include "app/FrameDriver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> pauseSignalled;
std::atomic<bool> resumeSignalled;

void Catch(int signal, void (*handler)(int), int flags = 0) {
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | flags;
    sigaction(signal, &action, nullptr);
}

/// As on a phone, the focus goes before the pause and comes back after it.
void FollowSignal(bool paused) {
    if (!(paused ? pauseSignalled : resumeSignalled).exchange(false)) return;
    if (paused) MainLoop::SetFocused(false);
    MainLoop::SetPaused(paused);
    if (!paused) MainLoop::SetFocused(true);
}

/// Signals that arrive together have no order, so the one that changes something counts as the first.
void FollowSignals() {
    const bool wasPaused = MainLoop::IsPaused();
    FollowSignal(!wasPaused);
    FollowSignal(wasPaused);
}

/// A run with a frame limit is a test or a game's CI, which a boot that hangs must not hold for ever.
constexpr auto kLongestLimitedBoot = std::chrono::minutes(5);

/// The limit counts the frames from "Main", however long the boot and its update take.
bool IsOver(std::optional<int> frameLimit, Clock::time_point start) {
    if (Application::IsQuitRequested()) return true;
    // Nobody is there to see the loading screen and to press its repair button.
    if (Application::Headless && Application::HasBootFailed()) return true;
    const std::optional<int> bootEnd = Application::BootEndFrame();
    if (frameLimit && !bootEnd && Clock::now() - start > kLongestLimitedBoot) {
        EngineLog::Error("The boot has not reached Main in 5 minutes: the run ends");
        Application::MarkBootFailed();
        return true;
    }
    return frameLimit && bootEnd && Time::FrameCount() - *bootEnd >= *frameLimit;
}

}  // namespace

void FrameDriver::CatchSignals() {
    for (const int signal : {SIGINT, SIGTERM})
        Catch(signal, [](int) { Application::RequestQuit(); }, SA_RESETHAND);
    Catch(SIGUSR1, [](int) { pauseSignalled = true; });
    Catch(SIGUSR2, [](int) { resumeSignalled = true; });
    // A write to a closed pipe or socket fails instead. A handler, unlike ignoring, does not pass to children.
    Catch(SIGPIPE, [](int) {});
}

void FrameDriver::Run(std::optional<int> frameLimit) {
    const auto start = Clock::now();
    auto due = start;
    while (!IsOver(frameLimit, start)) {
        if (Application::Headless) FollowSignals();
        MainLoop::IsPaused() ? MainLoop::RunPaused() : MainLoop::RunFrame();
        if (Time::FixedStep() && !MainLoop::IsPaused()) continue;
        // Nobody watches a headless boot.
        if (Application::Headless && !Application::BootEndFrame() && !MainLoop::IsPaused()) continue;

        // A late frame is not made up for by a burst.
        const int rate = Application::TargetFrameRate > 0 ? Application::TargetFrameRate : 60;
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due);
    }
    MainLoop::Shutdown();
}

}  // namespace gamehost
