#pragma once

#include <map>

#include "base/Stopwatch.h"
#include "host/core/LuaFileUtils.h"

namespace gamehost {

/// The script reader of the script host: hot-fix texts first, then the script folder and its listed sub-folders.
class LuaLoader : public LuaFileUtils {
public:
    /// Undoes the scrambling of a script from a bundle. Filled by the wiring.
    static inline std::function<Bytes(Bytes)> Unscramble;
    /// Runs only while a script is being read.
    static inline Stopwatch stopWatch;

    LuaLoader();

    /// Throws once reading is forbidden.
    std::optional<Bytes> ReadFile(const std::string& fileName) override;
    /// What tells one text of the script from the next without reading it: a hot fix, or a file on disk with its
    /// time and size. Scripts in bundles do not change while a state lives. Throws once reading is forbidden.
    std::string Edition(const std::string& fileName) const;

    /// The places tried, as `FindFileError` gives them, and then the game's files that were looked for, on one
    /// line.
    std::string DescribeSearch(const std::string& fileName) const;

    /// The name's letter case does not count. Throws for a name that already has a text.
    void SetHotfix(std::string_view path, std::string_view code);
    void AddSearchBundlePath(std::string path) { m_searchBundlePaths.push_back(std::move(path)); }

    bool forbidRead = false;

private:
    void RefuseIfForbidden(const std::string& fileName) const;
    const Bytes* FindHotfix(const std::string& fileName) const;

    std::vector<std::string> m_searchBundlePaths;
    std::map<std::string, Bytes> m_hotfixScripts;
};

}  // namespace gamehost
