#pragma once

#include <atomic>

#include "base/Format.h"

namespace gamehost {

enum class LogLevel { Debug, Info, Warn, Error };

/// The levelled log of the host and of scripts: "[Warn] 14:03:07 text" in the engine log. Any thread. Its first
/// use also turns the engine's assertions into script errors.
class Log {
public:
    /// Entries below this level are dropped.
    static LogLevel Threshold();
    static void SetThreshold(LogLevel level);

    // The text is always a "{0}" format.
    static void Debug(std::string_view log, const auto&... args) { Write(LogLevel::Debug, log, args...); }
    static void Info(std::string_view log, const auto&... args) { Write(LogLevel::Info, log, args...); }
    static void Warning(std::string_view log, const auto&... args) { Write(LogLevel::Warn, log, args...); }
    static void Error(std::string_view log, const auto&... args) { Write(LogLevel::Error, log, args...); }

    /// Writes the text as it is.
    static void DoLog(std::string_view text, LogLevel level);
    static void Exception(const std::exception& error);

    /// The path that today's log file would have. Nothing writes one.
    static std::string GetLogPath();

private:
    static void Write(LogLevel level, std::string_view format, const auto&... args) {
        if (level >= Threshold()) DoLog(Format(format, args...), level);
    }
};

}  // namespace gamehost
