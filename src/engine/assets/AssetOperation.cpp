/*
 * Splits a load into a read on any thread and a make that follows in Outcome. The background job's
 * completion calls Outcome too, so an operation that nobody asks about still finishes.
 */
#include "engine/assets/AssetOperation.h"

#include <mutex>

#include "engine/core/Guard.h"
#include "engine/core/MainThread.h"

namespace gamehost {

/// Done by whichever thread comes first; the other waits for it.
struct AssetOperation::Job {
    void Run() {
        // If read throws, make keeps its initial value, which reports the failure.
        std::call_once(once, [this] { Guard([this] { make = std::exchange(read, {})(); }); });
    }

    std::function<Make()> read;
    Make make = [] { return Fail("it could not be read"); };
    std::once_flag once;
};

std::shared_ptr<AssetOperation> AssetOperation::Start(std::function<Make()> read) {
    auto operation = std::make_shared<AssetOperation>();
    const auto job = operation->m_job = std::make_shared<Job>();
    job->read = std::move(read);
    MainThread::RunInBackground([job] { job->Run(); }, [operation] { operation->Outcome(); });
    return operation;
}

Handle<Object> AssetOperation::Outcome() {
    // Taking the job out first lets the work happen once; a nested or later call just gets
    // m_outcome.
    if (const auto job = std::exchange(m_job, nullptr)) {
        job->Run();
        const Result<Handle<Object>> made = std::exchange(job->make, {})();
        if (made) m_outcome = *made;
        Finish(made ? std::nullopt : OptionalText(made.Reason()));
    }
    return m_outcome;
}

}  // namespace gamehost
