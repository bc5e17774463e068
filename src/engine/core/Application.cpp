#include "engine/core/Application.h"

#include <atomic>

#include "base/Error.h"

namespace gamehost {
namespace {

std::atomic<bool> quitRequested;
std::atomic<bool> failed;
std::atomic<bool> bootFailed;
std::optional<int> givenStatus;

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
}

bool Application::HasBootFailed() {
    return bootFailed;
}

void Application::NoteUncaught(const std::exception& error) {
    if (dynamic_cast<const ScriptError*>(&error)) MarkFailed();
}

int Application::ExitStatus() {
    return givenStatus.value_or(failed ? 1 : 0);
}

}  // namespace gamehost
