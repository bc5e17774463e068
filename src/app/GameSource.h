#pragma once

#include "app/pack/ContentFolder.h"

namespace gamehost {

/// The game that was named on the command line: a packed app, or a content folder.
class GameSource {
public:
    /// Also loads the game's settings.
    static Result<GameSource> Open(const fs::path& game);
    /// As `Open`, for a content folder alone. Throws instead.
    static ContentFolder OpenContent(const fs::path& folder);

    /// Absolute.
    const fs::path& Folder() const { return m_folder; }

    /// Makes sure that the package is open, once the data folder and the asset kinds are known. A content folder
    /// is packed into the cache first, unless it is unchanged since the last time. Changed content counts as a new
    /// installation, and the patches of the old one are cleared.
    Status Install() const;

private:
    fs::path m_folder;
    std::optional<ContentFolder> m_content;
};

}  // namespace gamehost
