#pragma once

#include "host/update/FileBatch.h"

namespace gamehost {

/// Copies every file below a folder to the same place below another, replacing what is there, up to the first
/// failure, which is logged.
class FolderCopier {
public:
    /// On the main thread.
    static Routine InSlices(std::string srcDir, std::string destDir, Action<bool> complete,
                            Action<float> progress);
    /// On a worker. A `flagFile` that is not empty is the journal, taken relative to the persistent folder.
    static Routine InThread(std::string srcDir, std::string destDir, Action<bool> complete, Action<float> progress,
                            std::string flagFile);
};

}  // namespace gamehost
