#include "host/core/DebugLoggerEx.h"

#include <boost/lockfree/queue.hpp>

#include "base/Error.h"
#include "engine/core/MainThread.h"

namespace gamehost {
namespace {

struct LogEntry {
    std::string msg;
    std::optional<CallStack> stack;
    LogType type;
};

/// Owns its entries. What is logged after the last frame is still written.
struct LogQueue : boost::lockfree::queue<LogEntry*> {
    LogQueue() : queue(64) {}
    ~LogQueue() {
        consume_all([](const LogEntry* entry) {
            std::fprintf(stderr, "%s\n", entry->msg.c_str());
            delete entry;
        });
    }
} logQueue;

std::atomic<bool> isInit;

void MakeDrain() {
    const auto object = SceneObject::New("[DebugLoggerEx]");
    object->KeepAcrossScenes();
    object->AddComponent<DebugLoggerEx>();
}

void Enqueue(LogEntry entry) {
    logQueue.push(new LogEntry(std::move(entry)));
    if (!isInit.exchange(true)) MainThread::IsCurrent() ? MakeDrain() : MainThread::Post(MakeDrain);
}

}  // namespace

void DebugLoggerEx::LogSimple(std::string str) {
    Enqueue({std::move(str), std::nullopt, LogType::Info});
}

void DebugLoggerEx::Log(std::string str) {
    Enqueue({std::move(str), CallStack(1), LogType::Info});
}

void DebugLoggerEx::LogWarning(std::string str) {
    Enqueue({std::move(str), CallStack(1), LogType::Warning});
}

void DebugLoggerEx::LogError(std::string str) {
    Enqueue({std::move(str), CallStack(1), LogType::Error});
}

void DebugLoggerEx::ProcessLogs() {
    // Taken out first: a log hook may queue an entry for each one that it hears.
    std::vector<std::unique_ptr<LogEntry>> entries;
    logQueue.consume_all([&](LogEntry* entry) { entries.emplace_back(entry); });
    for (const auto& entry : entries) EngineLog::Write(entry->type, Format("{0}\n{1}", entry->msg, entry->stack));
}

}  // namespace gamehost
