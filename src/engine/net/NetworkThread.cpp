/*
 * Runs one io_context on one thread, which the first use of the context starts and Stop ends, at
 * the latest at exit. Tokens counted under a mutex tell Stop whether bytes are still to be
 * written.
 */
#include "engine/net/NetworkThread.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "base/ScopeExit.h"
#include "engine/core/Guard.h"

namespace gamehost {
namespace {

constexpr std::chrono::seconds kLastWait{1};

struct Runner {
    void Run() {
        // Without this guard, run() would stop the context as soon as nothing is pending, and the
        // thread would end.
        const auto work = boost::asio::make_work_guard(context);
        while (!context.stopped()) Guard([this] { context.run(); });
    }

    boost::asio::io_context context;
    std::mutex mutex;
    std::condition_variable sent;
    int unsent = 0;
    // Declared last, as the thread starts here and at once uses the members above.
    std::thread thread{&Runner::Run, this};
};

std::atomic<bool> isStarted;

/// Never destroyed: connections that lie in other statics let go of their sockets as late as the process's exit.
Runner& TheRunner() {
    static Runner* const runner = (isStarted = true, new Runner);
    static const ScopeExit stopAtExit(NetworkThread::Stop);
    return *runner;
}

}  // namespace

boost::asio::io_context& NetworkThread::Context() {
    return TheRunner().context;
}

void NetworkThread::Post(std::function<void()> action) {
    boost::asio::post(Context(), std::move(action));
}

NetworkThread::Unsent NetworkThread::NoteUnsent() {
    Runner& runner = TheRunner();
    const std::scoped_lock lock(runner.mutex);
    ++runner.unsent;
    return {&runner, [](Runner* runner) {
                const std::scoped_lock lock(runner->mutex);
                if (--runner->unsent == 0) runner->sent.notify_one();
            }};
}

void NetworkThread::Stop() {
    // A second call, such as the one at exit after an explicit one, must not join the thread
    // again.
    if (!isStarted.exchange(false)) return;
    Runner& runner = TheRunner();
    {
        std::unique_lock lock(runner.mutex);
        runner.sent.wait_for(lock, kLastWait, [&] { return runner.unsent == 0; });
    }
    runner.context.stop();
    runner.thread.join();
}

}  // namespace gamehost
