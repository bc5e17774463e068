#pragma once

#include "base/Files.h"

namespace gamehost::test {

/// A path in the repository.
fs::path SourcePath(const fs::path& relative);
/// The program that was built together with the tests.
fs::path ProgramPath();

/// A new folder, removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const fs::path& Path() const { return m_path; }
    fs::path operator/(const fs::path& relative) const { return m_path / relative; }

private:
    fs::path m_path;
};

}  // namespace gamehost::test
