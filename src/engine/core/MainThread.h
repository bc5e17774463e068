#pragma once

#include <functional>

namespace gamehost {

/// The thread that started the process. It alone touches scenes and scripts.
class MainThread {
public:
    static bool IsCurrent();

    /// From any thread: runs the action at the beginning of the next frame, in the order of posting.
    static void Post(std::function<void()> action);

    /// Runs `work` on the thread pool, then `finish` at the beginning of a later frame. With a fixed frame time
    /// that is always the next frame, which keeps such runs repeatable. `work` shares ownership of what it
    /// touches; an exception from it is logged, and `finish` still runs.
    static void RunInBackground(std::function<void()> work, std::function<void()> finish);

    /// For the main loop: runs what was posted and what has finished, each in its own guard.
    static void Drain();
};

}  // namespace gamehost
