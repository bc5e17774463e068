/*
 * Collects actions posted from any thread and runs them on the main thread in `OnFrame`, followed
 * by at most one due timer. Only the shared queue is locked; the timers and the running list
 * belong to the main thread.
 */
#include "host/core/MainThreadDispatcher.h"

#include <algorithm>
#include <mutex>

#include "base/Error.h"
#include "engine/core/Application.h"
#include "engine/core/EngineLog.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace gamehost {
namespace {

std::mutex queueLock;
std::vector<std::function<void()>> dispatchActions;

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::scoped_lock lock(queueLock);
    dispatchActions.push_back(std::move(action));
}

bool MainThreadDispatcher::InMainThread() {
    return MainThread::IsCurrent();
}

void MainThreadDispatcher::CreateTimer(float timeout, std::function<void()> action) {
    const double due = Time::Now() + timeout;
    // Keeps the timers sorted by due time; `upper_bound` puts equal times in the order of their
    // creation.
    const auto later = std::ranges::upper_bound(m_timerActions, due, {}, &TimerAction::timeout);
    m_timerActions.insert(later, {due, std::move(action)});
}

void MainThreadDispatcher::OnFrame() {
    {
        // The two lists trade places and keep their memory.
        const std::scoped_lock lock(queueLock);
        // The lock covers only the swap, so an action may call `Enqueue` without a deadlock; what
        // it posts runs in the next frame.
        m_actions.swap(dispatchActions);
    }
    for (const auto& action : m_actions) {
        try {
            action();
        } catch (const std::exception& error) {
            Application::NoteUncaught(error);
            EngineLog::Error("Error: {0}\nStacks:{1}", error, StackTextOf(error));
        }
    }
    m_actions.clear();

    if (m_timerActions.empty() || m_timerActions.front().timeout > Time::Now()) return;
    // Taken out of the list before the call, because the action may add timers itself.
    const auto action = std::move(m_timerActions.front().action);
    m_timerActions.pop_front();
    action();
}

}  // namespace gamehost
