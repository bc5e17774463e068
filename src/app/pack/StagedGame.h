#pragma once

#include "app/pack/ContentFolder.h"

namespace gamehost {

/// A game built into loose files, from which the app and the patch are written. The same content always gives the
/// same bytes. Its folder, which is removed again with this object, holds:
///
///     Bundle/ Lua64/ Lua32/ Audio/   as they would lie in the persistent data folder
///     Packaged/                      the packaged files, with "assets_manifest.json" and "version.txt"
class StagedGame {
public:
    /// Makes its folder inside `parent`. The settings must have been loaded.
    StagedGame(const ContentFolder& content, const fs::path& parent);

    const fs::path& Folder() const { return m_scratch.path; }
    fs::path PackagedFolder() const { return Folder() / "Packaged"; }
    const std::string& Version() const { return m_version; }

    /// The files in and below one of its folders, relative to that. Sorted.
    std::vector<std::string> List(std::string_view folder) const;

private:
    struct Scratch {
        ~Scratch();
        fs::path path;
    };

    Scratch m_scratch;
    std::string m_version;
};

}  // namespace gamehost
