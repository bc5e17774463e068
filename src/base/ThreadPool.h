#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace gamehost {

/// Worker threads for jobs that may block. A thread is added whenever none is idle, up to a limit, so a process
/// that posts nothing has none. A job shares ownership of what it touches and lets no exception escape.
class ThreadPool {
public:
    /// The pool of the process, joined when the application shuts down.
    static ThreadPool& Shared();

    explicit ThreadPool(std::size_t maxThreads) : m_maxThreads(maxThreads) {}
    ~ThreadPool() { Join(); }

    /// From any thread.
    void Post(std::function<void()> job);

    /// Waits until every posted job has run and the threads have ended. The pool can be used again.
    void Join();

private:
    void Work();

    const std::size_t m_maxThreads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    std::size_t m_idle = 0;
    bool m_joining = false;
};

}  // namespace gamehost
