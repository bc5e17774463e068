#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace gamehost {

/// One job for the thread pool, whose outcome a routine polls. Make it with `std::make_shared`: the worker shares
/// it.
class ThreadDispatch : public std::enable_shared_from_this<ThreadDispatch> {
public:
    /// Once. The function may report progress, and may throw.
    void Start(std::function<bool()> func);

    bool Done() const { return m_done; }
    /// What the function returned; false when it threw.
    bool Finish() const { return m_finish; }
    float Progress() const { return m_progress; }
    void SetProgress(float progress) { m_progress = progress; }
    /// Why the job failed; empty until it is done.
    std::string Message() const { return m_done ? m_message : std::string(); }

private:
    std::atomic<bool> m_done = false;
    std::atomic<bool> m_finish = false;
    std::atomic<float> m_progress = 0;
    std::string m_message;
};

}  // namespace gamehost
