#pragma once

#include <filesystem>

namespace gamehost {

/// Where the game's files are. Absolute, without a trailing "/", and set before the first frame.
struct Folders {
    /// The application's data folder: on a phone, and here, the package file.
    static inline std::filesystem::path Data;
    /// The packaged files. They lie inside the package, so only `Package` and its users can open such a path.
    static inline std::filesystem::path Packaged;
    /// The content folder that the package was made from for this run; empty for a packed app.
    static inline std::filesystem::path Content;
    /// Survives restarts and updates: patches and whatever scripts save.
    static inline std::filesystem::path Persistent;
    /// May be emptied between runs.
    static inline std::filesystem::path Cache;
};

}  // namespace gamehost
