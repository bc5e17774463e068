#include "engine/core/EngineLog.h"

#include <cstdio>

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"

namespace gamehost {
namespace {

bool IsPrinted(LogType type) {
    const std::string level = Settings::Get("log_level");
    if (type == LogType::Info) return level != "warning" && level != "error";
    return type != LogType::Warning || level != "error";
}

void Print(LogType type, const std::string& text, const std::string& stack) {
    constexpr std::string_view kLabels[] = {"error", "assert", "warning", "info", "error"};
    const std::string line =
        Format("{0}: {1}{2}{3}\n", kLabels[static_cast<int>(type)], text, stack.empty() ? "" : "\n", stack);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void CallHooks(LogType type, const std::string& text, const std::string& stack) {
    static bool calling = false;
    if (calling) return;
    calling = true;
    const ScopeExit done([] { calling = false; });
    try {
        EngineLog::MessageReceived(text, stack, type);
    } catch (const std::exception& error) {
        if (type == LogType::Assert) throw;
        EngineLog::Exception(error);
    }
}

}  // namespace

void EngineLog::Assert(bool condition, std::string_view text) {
    if (!condition) Write(LogType::Assert, std::string(text), CallStack(1).ToString());
}

void EngineLog::Exception(const std::exception& error) {
    Application::NoteUncaught(error);
    Write(LogType::Exception, error.what(), StackTextOf(error));
}

void EngineLog::Write(LogType type, const std::string& text, const std::string& stack) {
    if (IsPrinted(type)) Print(type, text, stack);
    if (MainThread::IsCurrent()) {
        CallHooks(type, text, stack);
    } else {
        MainThread::Post([=] { CallHooks(type, text, stack); });
    }
}

}  // namespace gamehost
