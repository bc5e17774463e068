#include "engine/core/EngineLog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"

namespace gamehost {
namespace {

/// How deep this thread is in `EngineLog::Details`.
thread_local int detailDepth = 0;
std::atomic<int> errorCount;

bool IsError(LogType type) {
    return type != LogType::Warning && type != LogType::Info;
}

bool IsDebug() {
    return Settings::Get("log_level") == "debug";
}

bool IsPrinted(LogType type) {
    const std::string level = Settings::Get("log_level");
    if (level == "debug") return true;
    if (detailDepth > 0) return false;
    if (type == LogType::Info) return level != "warning" && level != "error";
    return type != LogType::Warning || level != "error";
}

constexpr std::string_view kLabels[] = {"error", "assert", "warning", "info", "error"};

bool HasTraceback(std::string_view text) {
    return text.find("\nstack traceback:") != std::string_view::npos;
}

std::string_view LabelOf(LogType type) {
    return kLabels[static_cast<int>(type)];
}

void WriteLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
}

/// An error that comes again and again, as one raised each frame, is written once and then counted. The count is
/// written when another entry comes, once the error has stayed away for a while, and at the end.
class Repeats {
public:
    /// Whether the entry is a repeat, which is only counted.
    bool Count(LogType type, const std::string& line) {
        const bool error = IsError(type);
        if (error && line == m_last) {
            ++m_count;
            m_seen = Clock::now();
            return true;
        }
        WriteCount();
        m_last = error ? line : std::string();
        return false;
    }

    void WriteCountOnceQuiet() {
        if (m_count > 0 && Clock::now() - m_seen > kQuiet) WriteCount();
    }

    void WriteCount() {
        if (m_count == 0) return;
        WriteLine(Format("error: the error above came {0} more time{1}\n", m_count, m_count == 1 ? "" : "s"));
        m_count = 0;
        m_last.clear();
    }

    /// Details wait for the error that reports their failure, so that it is read first.
    void Hold(std::string line) { m_held.push_back(std::move(line)); }
    void WriteHeld() {
        if (m_held.empty()) return;
        WriteCount();
        for (const std::string& line : std::exchange(m_held, {})) WriteLine(line);
        m_last.clear();
    }

    std::mutex mutex;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kQuiet = std::chrono::seconds(1);

    std::string m_last;
    int m_count = 0;
    Clock::time_point m_seen;
    std::vector<std::string> m_held;
};

Repeats& TheRepeats() {
    static auto& repeats = *new Repeats;
    return repeats;
}

/// The host's own call stacks help only whoever works on the host.
void Print(LogType type, std::string text, std::string stack) {
    if (!IsDebug()) {
        text = CallStack::Strip(text);
        stack = CallStack::Strip(stack);
    }
    const std::string line = Format("{0}: {1}{2}{3}\n", LabelOf(type), text, stack.empty() ? "" : "\n", stack);
    Repeats& repeats = TheRepeats();
    const std::lock_guard lock(repeats.mutex);
    if (detailDepth > 0) return repeats.Hold(line);
    if (!repeats.Count(type, line)) WriteLine(line);
    if (IsError(type)) repeats.WriteHeld();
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

EngineLog::Details::Details() {
    ++detailDepth;
}

EngineLog::Details::~Details() {
    --detailDepth;
}

std::string EngineLog::ScriptCause() {
    const std::string line = MainThread::IsCurrent() && ScriptLineStep ? ScriptLineStep() : std::string();
    return line.empty() ? line : Format("\n  from {0}", line);
}

int EngineLog::ErrorCount() {
    return errorCount;
}

void EngineLog::Assert(bool condition, std::string_view text) {
    if (!condition) Write(LogType::Assert, std::string(text), CallStack(1).ToString());
}

void EngineLog::Exception(const std::exception& error) {
    Application::NoteUncaught(error);
    Write(LogType::Exception, MessageOf(error), StackTextOf(error));
}

void EngineLog::EndFrame() {
    Repeats& repeats = TheRepeats();
    const std::lock_guard lock(repeats.mutex);
    // A failure that was caught reports nothing, and its details have waited long enough.
    repeats.WriteHeld();
    repeats.WriteCountOnceQuiet();
}

void EngineLog::EndRun() {
    Repeats& repeats = TheRepeats();
    const std::lock_guard lock(repeats.mutex);
    repeats.WriteHeld();
    repeats.WriteCount();
}

void EngineLog::Write(LogType type, const std::string& text, const std::string& given) {
    std::string stack = given;
    if (IsError(type)) {
        if (detailDepth == 0) ++errorCount;
        // A script's error says where it happened, and an exception carries its own story; an error that the host
        // logs is told where the script called it.
        const bool logged = type == LogType::Error || type == LogType::Assert;
        if (const std::string cause = logged ? ScriptCause() : std::string();
            !cause.empty() && !HasTraceback(text))
            stack = Format("{0}{1}{2}", cause.substr(1), given.empty() ? "" : "\n", given);
    }
    if (IsPrinted(type)) Print(type, text, stack);
    if (MainThread::IsCurrent()) {
        CallHooks(type, text, stack);
    } else {
        MainThread::Post([=] { CallHooks(type, text, stack); });
    }
}

void EngineLog::ErrorInDrawing(const std::string& text) {
    ++errorCount;
    Print(LogType::Error, text, {});
    MainThread::Post([=] { CallHooks(LogType::Error, text, {}); });
}

}  // namespace gamehost
