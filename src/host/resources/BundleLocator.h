#pragma once

#include <set>
#include <unordered_map>

#include "engine/assets/AssetBundle.h"

namespace gamehost {

/// Finds the file of a bundle by its relative path: in the hot-update folder of the installed version, else in the
/// persistent data folder, else in an asset pack. Whether a file exists is asked once and remembered.
class BundleLocator {
public:
    static constexpr std::string_view kWhitelistFile = "mini_ab_error_whitelist.txt";

    /// Reads the installed version and the list of bundles that a mini client is expected to lack.
    void Start();
    /// Forgets the version, and what it knew of the persistent data folder outside the hot-update folders.
    void Stop();

    // A bundle that is nowhere is reported and gives nothing.
    Handle<AssetBundle> Open(const std::string& path);
    std::shared_ptr<AssetOperation> OpenAsync(const std::string& path);

    /// Asks the file system anew.
    bool Exists(const std::string& path) const;

private:
    using Memory = std::unordered_map<std::string, bool>;

    OptionalText HotUpdatePath(const std::string& path) const;
    /// `manner` is for the log.
    OptionalText FindFile(const std::string& path, std::string_view manner);
    bool IsInPack(const std::string& path) const;

    OptionalText m_curVersion;
    Memory m_cachedPersistHotUpdateFiles;
    Memory m_cachedPersistFiles;
    std::set<std::string> m_miniABErrorWhitelist;
    bool m_showAllMiniABError = false;
};

}  // namespace gamehost
