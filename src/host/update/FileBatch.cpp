#include "host/update/FileBatch.h"

#include "engine/core/Time.h"
#include "host/core/ThreadDispatch.h"
#include "host/update/Journal.h"

namespace gamehost {
namespace {

class Throttle {
public:
    bool Allows() {
        const double now = Time::RealNow();
        if (now - m_last <= kSeconds) return false;
        m_last = now;
        return true;
    }

private:
    static constexpr double kSeconds = 0.2;

    double m_last = Time::RealNow();
};

float Fraction(std::size_t index, const FileBatch& batch) {
    return static_cast<float>(index) / static_cast<float>(batch.items.size());
}

/// Throws at the first failure.
void Work(const FileBatch& batch, const fs::path& journalPath, ThreadDispatch& job) {
    auto journal = journalPath.empty() ? std::nullopt : std::optional(*Journal::Open(journalPath));
    for (std::size_t index = 0; index < batch.items.size(); ++index) {
        if (const std::string& item = batch.items[index]; !journal || !journal->Holds(item)) {
            batch.write(index).OrThrow();
            if (journal) journal->Append(item).OrThrow();
        }
        job.SetProgress(Fraction(index, batch));
    }
}

}  // namespace

Routine FileBatch::RunInSlices(Result<FileBatch> batch, Action<float> progress, Outcome outcome) {
    if (!batch) co_return outcome(Failure{batch.Reason()});
    Throttle throttle;
    for (std::size_t index = 0; index < batch->items.size(); ++index) {
        if (const Status written = batch->write(index); !written) co_return outcome(written);
        if (!progress || !throttle.Allows()) continue;
        progress(Fraction(index, *batch));
        co_await NextFrame{};
    }
    outcome({});
}

Routine FileBatch::RunOnWorker(std::function<Result<FileBatch>()> prepare, fs::path journal,
                               Action<float> progress, Outcome outcome) {
    const auto job = std::make_shared<ThreadDispatch>();
    job->Start([prepare, journal, &worker = *job] {
        Work(*prepare(), journal, worker);
        return true;
    });

    Throttle throttle;
    do {
        if (const float fraction = job->Progress(); fraction < 1 && throttle.Allows()) progress(fraction);
        co_await NextFrame{};
    } while (!job->Done());
    outcome(job->Finish() ? Status() : Failure{job->Message()});
}

}  // namespace gamehost
