/*
 * Brings work back to the main loop: posted actions wait in a mailbox, background jobs in a list
 * that pairs a done flag with a closing step. `Drain` runs the posted actions first, then the
 * closing steps of the jobs that are done.
 */
#include "engine/core/MainThread.h"

#include <atomic>
#include <memory>

#include <unistd.h>

#include "base/Mailbox.h"
#include "base/ThreadPool.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace gamehost {
namespace {

struct BackgroundJob {
    std::shared_ptr<std::atomic<bool>> done;
    std::function<void()> finish;
};

Mailbox<std::function<void()>> posted;
std::vector<BackgroundJob> jobs;

}  // namespace

bool MainThread::IsCurrent() {
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void MainThread::Post(std::function<void()> action) {
    posted.Post(std::move(action));
}

void MainThread::RunInBackground(std::function<void()> work, std::function<void()> finish) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    // The list has no lock, so this must run on the thread that calls `Drain`.
    jobs.push_back({done, std::move(finish)});
    ThreadPool::Shared().Post([work = std::move(work), done] {
        Guard(work);
        *done = true;
        done->notify_one();
    });
}

void MainThread::Drain() {
    for (const auto& action : posted.Take()) Guard(action);

    // Closing steps run only after the walk, because one may call `RunInBackground` and grow
    // `jobs`.
    std::vector<std::function<void()>> finished;
    std::erase_if(jobs, [&](BackgroundJob& job) {
        if (Time::FixedStep()) job.done->wait(false);
        if (!*job.done) return false;
        finished.push_back(std::move(job.finish));
        return true;
    });
    for (const auto& finish : finished) Guard(finish);
}

}  // namespace gamehost
