#pragma once

#include <unordered_set>
#include <vector>

#include "base/File.h"

namespace gamehost {

/// The items that a job has finished, one a line in a text file, so that a run after a kill or a power cut can
/// skip them. A last line without its line end was cut off by that kill and does not count. One thread at a time.
class Journal {
public:
    /// Makes the file when it is missing.
    static Result<Journal> Open(const fs::path& path);

    /// Whether an earlier run finished the item.
    bool Holds(const std::string& item) const { return m_finished.contains(item); }
    /// The lines are on the disk when this returns, and after what the items wrote to the file system that holds
    /// `written`, so that no line names a file that a power cut could still take.
    Status Append(const std::vector<std::string>& items, const fs::path& written);

private:
    explicit Journal(File file) : m_file(std::move(file)) {}

    File m_file;
    std::unordered_set<std::string> m_finished;
};

}  // namespace gamehost
