#pragma once

#include <functional>
#include <vector>

#include "base/Callback.h"
#include "base/File.h"
#include "engine/scene/Routine.h"

namespace gamehost {

/// Files to be written one after another, until one fails. Both ways of running it report a fraction below 1 at
/// most every 0.2 s of real time, and call back on the main thread.
struct FileBatch {
    using Outcome = std::function<void(const Status&)>;

    /// On the main thread, giving the frame back after each report. Without `progress` it ends within the frame.
    static Routine RunInSlices(Result<FileBatch> batch, Action<float> progress, Outcome outcome);

    /// On a worker, which also calls `prepare` and goes on when the routine is ended. With a `journal`, items that
    /// it holds are skipped, and the finished ones are added, once they are on the disk, at most every 0.25 s of
    /// real time and at the end.
    static Routine RunOnWorker(std::function<Result<FileBatch>()> prepare, fs::path journal,
                               Action<float> progress, Outcome outcome);

    /// As a journal lists them.
    std::vector<std::string> items;
    std::function<Status(std::size_t index)> write;
    /// Where the files go: its file system is synced before a journal names them.
    fs::path folder;
};

}  // namespace gamehost
