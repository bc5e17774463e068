/*
 * Reads scripts for the interpreter from three sources: hot-fix texts held in memory, scrambled
 * bundle assets, or plain files on disk. Each read first passes the `forbidRead` gate, then looks
 * for a hot fix, then goes to the source that `beZip` selects. `Edition` follows the same order,
 * so a cached script can be compared with what a read would give now.
 */
#include "host/core/LuaLoader.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "host/core/Config.h"

namespace gamehost {

LuaLoader::LuaLoader() {
    beZip = Config::LuaUseAssetbundle();
    EngineLog::Info("Lua UseAssetbundle = {0}", beZip);
}

std::optional<Bytes> LuaLoader::ReadFile(const std::string& fileName) {
    RefuseIfForbidden(fileName);
    // A hot fix is returned as a copy, without unscrambling, and does not count in `stopWatch`.
    if (const Bytes* fix = FindHotfix(fileName)) return *fix;

    stopWatch.Start();
    const ScopeExit stop([] { stopWatch.Stop(); });
    if (!beZip) return LuaFileUtils::ReadFile(fileName);

    auto bytes = ReadZipFile(fileName);
    // The bare name goes first, then each folder in the order added, until one has the script:
    // "a", "Base/a", "3rd/a".
    for (auto folder = m_searchBundlePaths.begin(); !bytes && folder != m_searchBundlePaths.end(); ++folder)
        bytes = ReadZipFile(Format("{0}/{1}", *folder, fileName));
    return bytes ? std::optional(Unscramble(std::move(*bytes))) : std::nullopt;
}

std::string LuaLoader::Edition(const std::string& fileName) const {
    RefuseIfForbidden(fileName);
    if (FindHotfix(fileName)) return "hot fix";
    if (beZip) return "bundle";
    const OptionalText path = FindFile(fileName);
    std::error_code error;
    // A name without a file on disk, such as that of a built-in script, keeps the time and size 0,
    // so its edition stays the same.
    const auto time = path ? fs::last_write_time(*path, error) : fs::file_time_type();
    const auto size = path && !error ? fs::file_size(*path, error) : 0;
    return Format("{0} {1} {2}", path.value_or(""), time.time_since_epoch().count(), size);
}

std::string LuaLoader::DescribeSearch(const std::string& fileName) const {
    std::string places = FindFileError(fileName);
    if (fileName.starts_with('/')) return places;

    std::vector<std::string> files;
    if (beZip) {
        files.push_back(Fill("Lua/?.lua", fileName));
        for (const std::string& folder : m_searchBundlePaths)
            files.push_back(Fill(Format("Lua/{0}/?.lua", folder), fileName));
    } else {
        for (const std::string& pattern : SearchPaths()) {
            // Patterns outside the game's content start with ".." here and are left out.
            const fs::path relative = fs::path(pattern).lexically_relative(Folders::Content);
            if (!relative.empty() && *relative.begin() != "..") files.push_back(Fill(relative.native(), fileName));
        }
    }
    return places + Format("\n\tno such file in the game: {0}", Join(files, ", "));
}

void LuaLoader::RefuseIfForbidden(const std::string& fileName) const {
    if (forbidRead) throw ScriptError("Reading forbidded, can not read lua file ({0})", fileName);
}

const Bytes* LuaLoader::FindHotfix(const std::string& fileName) const {
    if (m_hotfixScripts.empty()) return nullptr;
    // Only letter case is evened out: "a" and "a.lua" are different keys.
    const auto fix = m_hotfixScripts.find(ToLower(fileName));
    return fix == m_hotfixScripts.end() ? nullptr : &fix->second;
}

void LuaLoader::SetHotfix(std::string_view path, std::string_view code) {
    if (!m_hotfixScripts.emplace(ToLower(path), ToBytes(code)).second)
        throw Error("the script {0} already has a hot fix", path);
}

}  // namespace gamehost
