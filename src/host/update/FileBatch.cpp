#include "host/update/FileBatch.h"

#include <future>

#include "engine/core/Time.h"
#include "host/core/ThreadDispatch.h"
#include "host/update/Journal.h"

namespace gamehost {
namespace {

class Throttle {
public:
    explicit Throttle(double seconds = 0.2) : m_seconds(seconds) {}

    bool Allows() {
        const double now = Time::RealNow();
        if (now - m_last <= m_seconds) return false;
        m_last = now;
        return true;
    }

private:
    double m_seconds;
    double m_last = Time::RealNow();
};

float Fraction(std::size_t index, const FileBatch& batch) {
    return static_cast<float>(index) / static_cast<float>(batch.items.size());
}

/// Throws at the first failure.
void Work(const FileBatch& batch, const fs::path& journalPath, ThreadDispatch& job) {
    auto journal = journalPath.empty() ? std::nullopt : std::optional(*Journal::Open(journalPath));
    // A sync of the disk costs about as much as writing many small files, so lines wait a while for it, and it
    // runs beside the writing of the next files. A power cut can cost the work of that while, but never leaves a
    // line for a file that is not there.
    const fs::path written = batch.folder.empty() ? journalPath.parent_path() : batch.folder;
    std::vector<std::string> finished;
    std::future<Status> syncing;
    const auto sync = [&](bool last) {
        if (syncing.valid()) syncing.get().OrThrow();
        if (finished.empty()) return;
        auto lines = std::exchange(finished, {});
        if (last) return journal->Append(lines, written).OrThrow();
        syncing = std::async(std::launch::async, [&journal, lines = std::move(lines), &written] {
            return journal->Append(lines, written);
        });
    };
    Throttle syncs(0.25);
    for (std::size_t index = 0; index < batch.items.size(); ++index) {
        if (const std::string& item = batch.items[index]; !journal || !journal->Holds(item)) {
            batch.write(index).OrThrow();
            if (journal) finished.push_back(item);
        }
        if (!finished.empty() && syncs.Allows()) sync(false);
        job.SetProgress(Fraction(index, batch));
    }
    sync(true);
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
