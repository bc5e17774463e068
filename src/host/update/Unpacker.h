#pragma once

#include "host/update/FileBatch.h"

namespace gamehost {

/// Unpacks the files of a zip archive into a folder. An archive that names one file twice is refused before
/// anything is written; an entry whose name leads out of the folder fails, a link becomes a plain file, and
/// whoever has an old file open keeps its content. Every failure is logged. `lastError` belongs to whoever runs
/// the routine.
class Unpacker {
public:
    /// The journal of `InThread`: the archive's path with ".tmp" for every ".zip", or else with ".tmp" added.
    static std::string JournalOf(const std::string& path);

    /// On the main thread, up to the first failure.
    static Routine InSlices(std::string path, fs::path saveDir, Action<bool> complete, Action<float> progress,
                            std::string* lastError);
    /// On a worker, skipping what the journal holds. Whoever wants the archive unpacked anew deletes the journal.
    static Routine InThread(std::string path, fs::path saveDir, Action<bool> complete, Action<float> progress);
    /// Blocks. When any entry fails, every file that the archive names is deleted from the folder.
    static bool AllOrNothing(const std::string& zipPath, const fs::path& saveDir, std::string* lastError);
};

}  // namespace gamehost
