#pragma once

#include <map>
#include <set>

#include "base/Files.h"
#include "engine/assets/AssetLibrary.h"

namespace gamehost {

/// A game's content folder, with the built-in content behind it. Paths are relative to it, and hidden files do not
/// count. Like all of the packer, it throws an error that names the file when something cannot be read.
class ContentFolder {
public:
    static constexpr std::string_view kSettingsFile = "game.json";

    explicit ContentFolder(const fs::path& root);

    /// The files in and below a folder, which ends in "/". Sorted.
    std::vector<std::string> List(std::string_view folder) const;
    bool Contains(const std::string& path) const { return m_files.contains(path); }
    /// Whether it is the game's rather than built in.
    bool IsOwn(const std::string& path) const { return Contains(path) && !m_files.at(path).empty(); }
    Bytes Read(const std::string& path) const;

    /// The files of "Assets/", without their side files.
    std::vector<std::string> Assets() const;
    bool IsAsset(const std::string& path) const;
    AssetFile ReadAsset(const std::string& path) const;
    /// The assets whose paths stand as texts in an asset, in its side file, or in a scene.
    std::set<std::string> ReferencesOf(const std::string& path) const;
    /// These files and all that they refer to, directly or not.
    std::set<std::string> WithReferences(std::vector<std::string> paths) const;

    /// Changes whenever one of the game's files, or this program, does. Reads none of them.
    std::string Fingerprint() const;

private:
    void AddOwn(const fs::path& root, const fs::path& file);

    /// Where each lies; empty for a built-in one.
    std::map<std::string, fs::path, std::less<>> m_files;
};

}  // namespace gamehost
