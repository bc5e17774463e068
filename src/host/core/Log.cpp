#include "host/core/Log.h"

#include "base/DateTime.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/core/MainThread.h"
#include "host/core/LuaManager.h"

namespace gamehost {
namespace {

/// An assertion that keeps failing in the same place raises once.
void RaiseAssertion(const OptionalText& condition, const OptionalText& stack, LogType type) {
    static std::string lastAssertLog;
    if (type != LogType::Assert || !LuaManager::Instance()) return;
    const std::string key = Format("{0}{1}", condition, stack);
    if (std::exchange(lastAssertLog, key) != key) LuaManager::Instance()->LuaError("Assert: {0}", {{condition}});
}

std::atomic<LogLevel>& ThresholdVariable() {
    static std::atomic<LogLevel> threshold = [] {
        const auto hook = [] { EngineLog::MessageReceived += RaiseAssertion; };
        MainThread::IsCurrent() ? hook() : MainThread::Post(hook);
        return LogLevel::Info;
    }();
    return threshold;
}

}  // namespace

LogLevel Log::Threshold() {
    return ThresholdVariable();
}

void Log::SetThreshold(LogLevel level) {
    ThresholdVariable() = level;
}

void Log::DoLog(std::string_view text, LogLevel level) {
    if (level < Threshold()) return;
    const LogType type = level == LogLevel::Error  ? LogType::Error
                         : level == LogLevel::Warn ? LogType::Warning
                                                   : LogType::Info;
    EngineLog::Write(type, Format("[{0}] {1} {2}", EnumName(level), DateTime::Now().ToString("HH:mm:ss"), text));
}

void Log::Exception(const std::exception& error) {
    EngineLog::Exception(error);
}

std::string Log::GetLogPath() {
    const std::tm now = DateTime::Now().Parts();
    return Folders::Persistent / "logs" /
           Format("game_{0}_{1}_{2}.log", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

}  // namespace gamehost
