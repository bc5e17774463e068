#include "base/ThreadPool.h"

namespace gamehost {

ThreadPool& ThreadPool::Shared() {
    // Each HTTP exchange holds a thread, and 64 at once must leave room for other work.
    static ThreadPool pool(96);
    return pool;
}

void ThreadPool::Post(std::function<void()> job) {
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (m_jobs.size() > m_idle && m_threads.size() < m_maxThreads) m_threads.emplace_back([this] { Work(); });
    m_wake.notify_one();
}

void ThreadPool::Join() {
    std::unique_lock lock(m_mutex);
    m_joining = true;
    m_wake.notify_all();
    // A job may post another and so add a thread.
    while (!m_threads.empty()) {
        std::thread thread = std::move(m_threads.back());
        m_threads.pop_back();
        lock.unlock();
        thread.join();
        lock.lock();
    }
    m_joining = false;
}

void ThreadPool::Work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        ++m_idle;
        m_wake.wait(lock, [this] { return m_joining || !m_jobs.empty(); });
        --m_idle;
        if (m_jobs.empty()) return;

        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
    }
}

}  // namespace gamehost
