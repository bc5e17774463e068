#pragma once

#include <filesystem>
#include <functional>

namespace gamehost {

/// Operations on a folder with all that lies below it. Each throws for a folder that is missing or unreadable.
class FolderTree {
public:
    struct Visitor {
        std::function<void(const std::filesystem::path&)> onFile;
        /// Before what it holds. May be left out.
        std::function<void(const std::filesystem::path&)> onFolder;
        /// A folder to pass over.
        std::filesystem::path skipped;
    };

    /// A folder's files, then its sub-folders, each by name. Follows links, but never round in a circle.
    static void Walk(const std::filesystem::path& folder, const Visitor& visitor);

    /// Leaves out the files whose extension, with its dot, is `except`, and the destination itself. A file that
    /// cannot be copied is logged, and the rest goes on.
    static void Copy(const std::filesystem::path& source, const std::filesystem::path& destination, bool overwrite,
                     std::string_view except);

    /// Follows no link: of a link to a folder, only the link goes.
    static void Delete(std::filesystem::path folder);
};

}  // namespace gamehost
