#include "base/ParallelFor.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/ThreadPool.h"

namespace gamehost {
namespace {

constexpr std::size_t kMaxThreads = 4;

/// Outlives the call, since a busy pool may start a worker when nothing is left to do.
struct Loop {
    void Run(const std::function<void(std::size_t)>* work) {
        std::unique_lock lock(mutex);
        while (next < count && !error) {
            const std::size_t index = next++;
            ++running;
            lock.unlock();
            std::exception_ptr thrown;
            try {
                (*work)(index);
            } catch (const std::exception&) {
                thrown = std::current_exception();
            }
            lock.lock();
            if (!error) error = std::move(thrown);
            if (--running == 0) idle.notify_all();
        }
    }

    std::size_t count = 0;
    std::size_t next = 0;
    std::size_t running = 0;
    std::exception_ptr error;
    std::mutex mutex;
    std::condition_variable idle;
};

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    const auto loop = std::make_shared<Loop>();
    loop->count = count;
    for (std::size_t i = 1; i < std::min(count, kMaxThreads); ++i)
        ThreadPool::Shared().Post([loop, work = &work] { loop->Run(work); });
    loop->Run(&work);

    std::unique_lock lock(loop->mutex);
    loop->idle.wait(lock, [&] { return loop->running == 0; });
    loop->next = count;
    if (loop->error) std::rethrow_exception(std::exchange(loop->error, nullptr));
}

}  // namespace gamehost
