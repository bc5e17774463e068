/*
 * Locates the repository and the built program, and manages temporary folders.
 */
#include "support/Paths.h"

#include <cstdlib>

namespace gamehost::test {

fs::path SourcePath(const fs::path& relative) {
    return SOURCE_FOLDER / relative;
}

fs::path ProgramPath() {
    return BUILD_FOLDER "/gamehost";
}

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
    std::string pattern = fs::temp_directory_path() / "gamehost-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("cannot make a folder like {0}", pattern);
    m_path = fs::canonical(pattern);
}

TempFolder::~TempFolder() {
    // Taking the error code keeps remove_all from throwing in a destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace gamehost::test
