#include "host/core/DebugLoggerEx.h"

#include <algorithm>
#include <atomic>

#include "base/Error.h"
#include "engine/core/MainThread.h"

namespace gamehost {
namespace {

struct LogEntry {
    std::string msg;
    std::optional<CallStack> stack;
    LogType type;
};

/// A list that any thread adds to and that is only ever taken whole, so it needs neither a lock nor reused nodes.
class LogQueue {
public:
    /// What is logged after the last frame is still written.
    ~LogQueue() {
        for (const LogEntry& entry : Take()) std::fprintf(stderr, "%s\n", entry.msg.c_str());
    }

    void Push(LogEntry entry) {
        auto* const node = new Node{std::move(entry), m_newest};
        while (!m_newest.compare_exchange_weak(node->older, node)) continue;
    }

    /// Oldest first.
    std::vector<LogEntry> Take() {
        std::vector<LogEntry> entries;
        for (std::unique_ptr<Node> node(m_newest.exchange(nullptr)); node; node.reset(node->older))
            entries.push_back(std::move(node->entry));
        std::ranges::reverse(entries);
        return entries;
    }

private:
    struct Node {
        LogEntry entry;
        Node* older;
    };

    std::atomic<Node*> m_newest = nullptr;
} logQueue;

std::atomic<bool> isInit;

void MakeDrain() {
    const auto object = SceneObject::New("[DebugLoggerEx]");
    object->KeepAcrossScenes();
    object->AddComponent<DebugLoggerEx>();
}

void Enqueue(LogEntry entry) {
    logQueue.Push(std::move(entry));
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
    for (const LogEntry& entry : logQueue.Take())
        EngineLog::Write(entry.type, Format("{0}\n{1}", entry.msg, entry.stack));
}

}  // namespace gamehost
