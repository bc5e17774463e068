#pragma once

#include <filesystem>

namespace gamehost {

/// Where the game's files are. Absolute, without a trailing "/", and set before the first frame.
struct Folders {
    /// The application's data folder: the game as it was named on the command line.
    static inline std::filesystem::path Data;
    /// The files that came with the application.
    static inline std::filesystem::path Packaged;
    /// Survives restarts and updates: patches and whatever scripts save.
    static inline std::filesystem::path Persistent;
    /// May be emptied between runs.
    static inline std::filesystem::path Cache;
};

}  // namespace gamehost
