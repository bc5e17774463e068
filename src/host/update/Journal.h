#pragma once

#include <unordered_set>

#include "base/File.h"

namespace gamehost {

/// The items that a job has finished, one a line in a text file, so that a run after a kill can skip them. A last
/// line without its line end was cut off by that kill and does not count. One thread at a time.
class Journal {
public:
    /// Makes the file when it is missing.
    static Result<Journal> Open(const fs::path& path);

    /// Whether an earlier run finished the item.
    bool Holds(const std::string& item) const { return m_finished.contains(item); }
    /// The line is in the file when this returns.
    Status Append(const std::string& item);

private:
    explicit Journal(File file) : m_file(std::move(file)) {}

    File m_file;
    std::unordered_set<std::string> m_finished;
};

}  // namespace gamehost
