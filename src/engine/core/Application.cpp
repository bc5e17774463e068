/*
 * Keeps the state of the run in variables of this file: flags that other code sets as things
 * happen, and that ExitStatus weighs at the end. Most are atomic, so they can be set from other
 * threads.
 */
#include "engine/core/Application.h"

#include <atomic>

#include "base/Error.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

namespace gamehost {
namespace {

std::atomic<bool> quitRequested;
std::atomic<bool> failed;
std::atomic<bool> bootFailed;
std::optional<int> givenStatus;
/// -1 until the boot ends.
std::atomic<int> bootEndFrame = -1;
/// -1 until a script error goes uncaught.
std::atomic<int> lastUncaughtFrame = -1;

void EndBoot() {
    // The exchange succeeds only while the frame is still -1, so the first end of the boot stays,
    // whether by Main or by a failure.
    int none = -1;
    bootEndFrame.compare_exchange_strong(none, Time::FrameCount());
}

}  // namespace

void Application::RequestQuit() {
    quitRequested = true;
}

void Application::Quit(int status) {
    if (!givenStatus) givenStatus = status;
    RequestQuit();
}

bool Application::IsQuitRequested() {
    return quitRequested;
}

void Application::MarkFailed() {
    failed = true;
}

void Application::MarkBootFailed() {
    bootFailed = true;
    MarkFailed();
    EndBoot();
}

bool Application::HasBootFailed() {
    return bootFailed;
}

void Application::MarkMainCalled() {
    EndBoot();
}

std::optional<int> Application::BootEndFrame() {
    // Read once, so that the value tested is the value returned.
    const int frame = bootEndFrame;
    return frame < 0 ? std::nullopt : std::optional(frame);
}

void Application::NoteUncaught(const std::exception& error) {
    if (!dynamic_cast<const ScriptError*>(&error)) return;
    MarkFailed();
    lastUncaughtFrame = Time::FrameCount();
}

std::optional<int> Application::LastUncaughtFrame() {
    const int frame = lastUncaughtFrame;
    return frame < 0 ? std::nullopt : std::optional(frame);
}

int Application::ExitStatus() {
    // After Quit(3) the status is 3 in any run. After Quit(0), a limited or strict run still gives
    // 1 if something failed.
    const bool failedRun = failed || (Strict && EngineLog::ErrorCount() > 0);
    // A harness that ends with Quit(0) must not hide a step that failed.
    if (givenStatus && (*givenStatus != 0 || !(FrameLimited || Strict))) return *givenStatus;
    return failedRun ? 1 : 0;
}

}  // namespace gamehost
