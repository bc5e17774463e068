#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Result.h"

namespace gamehost {

/// "assets_manifest.json": which bundle holds which asset, and what each bundle needs. Empty until parsed.
class AssetsManifest {
public:
    struct BundleInfo {
        std::string name;
        /// Indexes of all the bundles that it needs, directly or not. Nothing checks that they exist.
        std::optional<std::vector<int>> deps;
    };

    /// `scriptRoot` is the folder of the scripts that get indexed, with its closing "/". Throws for a bad text.
    static AssetsManifest Parse(std::string_view text, std::string_view scriptRoot);

    /// The path as the manifest writes it, when the two differ only in letter case; otherwise as it is.
    std::string ResolvePath(std::string_view path) const;
    /// The index of the bundle that holds the asset with exactly this path.
    std::optional<int> BundleIndexOf(std::string_view path) const;

    const BundleInfo* BundleAt(int index) const;
    const BundleInfo* FindBundle(const std::string& name) const;

    /// "folder/name" for each script of a folder below the script root.
    const std::vector<std::string>* LuaFiles(const std::string& folder) const;
    /// The paths of the assets below a folder, given with its closing "/", that have that ending. A walk of all.
    std::vector<std::string> AssetsIn(std::string_view folder, std::string_view ending) const;

private:
    struct Paths;

    void IndexAsset(std::string_view path, std::string_view scriptRoot);

    std::shared_ptr<Paths> m_paths;
    std::vector<BundleInfo> m_bundles;
    std::unordered_map<std::string, int> m_bundleName2Idx;
    std::unordered_map<std::string, std::vector<std::string>> m_luaFileSystem;
};

}  // namespace gamehost
