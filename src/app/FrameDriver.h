#pragma once

#include <optional>

namespace gamehost {

/// Runs the main loop at its pace until the application quits.
class FrameDriver {
public:
    /// SIGINT and SIGTERM quit in order, and a second one ends a process that hangs. Headless, SIGUSR1 pauses the
    /// application and SIGUSR2 resumes it.
    static void CatchSignals();

    /// Ends with the shut-down.
    static void Run(std::optional<int> frameLimit);
};

}  // namespace gamehost
