#pragma once

#include <functional>

#include "base/Callback.h"
#include "base/Format.h"

namespace gamehost {

enum class LogType { Error, Assert, Warning, Info, Exception };

/// The log of the process, written to standard error from any thread. A text with arguments is a "{0}" format;
/// a text on its own is written as it is. Entries below the setting "log_level" reach only the hooks. An error
/// that comes again right after itself is written once, and then as a count; the hooks hear each.
///
/// Standard error is for people: it leaves out the host's own call stacks, which the hooks still get whole, unless
/// "log_level" is "debug". An error that the host logs while a script calls it names that script's line.
class EngineLog {
public:
    /// Text, stack text, type.
    using Hook = Callback<struct LogHookKind, void(OptionalText, OptionalText, LogType)>;

    /// Hears every entry on the main thread: at once, or at the next frame for an entry of another thread.
    /// Entries written by a hook are not passed to the hooks. A hook's error reaches whoever logged an assertion;
    /// for any other entry it is only logged.
    static inline Hook MessageReceived;

    static void Info(std::string_view text, const auto&... arguments) {
        Write(LogType::Info, FormatOrVerbatim(text, arguments...));
    }
    static void Warning(std::string_view text, const auto&... arguments) {
        Write(LogType::Warning, FormatOrVerbatim(text, arguments...));
    }
    static void Error(std::string_view text, const auto&... arguments) {
        Write(LogType::Error, FormatOrVerbatim(text, arguments...));
    }

    /// Logs `text`, with the call stack, when the condition is false.
    static void Assert(bool condition, std::string_view text);

    /// Logs an error that nobody handled; a script error also fails the run.
    static void Exception(const std::exception& error);

    static void Write(LogType type, const std::string& text, const std::string& stack = {});
    /// Writes an error at once, and lets the hooks hear of it at the next frame, as of an entry of another thread:
    /// for what a drawing finds, since hooks may be scripts, which must not run in its middle.
    static void ErrorInDrawing(const std::string& text);

    /// For its life, errors on this thread are the details of a failure that the caller reports itself, as the
    /// places that a lookup tried: the hooks hear them as errors, but standard error has them only at the level
    /// "debug", after the next error, which reports the failure, or at the end of the frame when none does; they
    /// count for nothing.
    class Details {
    public:
        Details();
        Details(const Details&) = delete;
        ~Details();
    };

    /// Where a script is calling the host on this thread, as "Boot.lua:4"; empty where none is. Filled by the
    /// wiring.
    static inline std::function<std::string()> ScriptLineStep;
    /// The line that an error from the host carries for the script that caused it, "\n  from Boot.lua:4", or
    /// empty. For work that ends on another thread, take it where the script asks for the work.
    static std::string ScriptCause();

    /// The entries of error level written so far, on any thread: each repeat counts, details do not.
    static int ErrorCount();

    /// Writes the count of an error that has stopped coming.
    static void EndFrame();
    /// Writes the count of the last error, whether or not it would come again.
    static void EndRun();
};

}  // namespace gamehost
