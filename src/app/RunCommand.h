#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"

namespace gamehost {

/// `gamehost run`.
struct RunCommand {
    std::string game;
    bool headless = false;
    std::string dataFolder;
    int width = 720;
    int height = 1280;
    std::optional<float> step;
    std::optional<int> frames;
    std::string screenshotFile;
    std::string deviceFile;
    /// Loaded beside the main scene once that stands.
    std::string scene;
    /// Any entry of the log at error level fails the run.
    bool strict = false;
    std::vector<std::string> scriptArguments;

    /// The exit status, or why the game could not be started at all.
    Result<int> Execute() const;
    /// All that comes before the first frame, for a caller that runs the frames itself.
    Status Start() const;
};

}  // namespace gamehost
