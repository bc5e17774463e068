/*
 * Turns a script's name into places to look and gives the bytes found there. With `beZip` set, the
 * name becomes the path of a text asset below `LuaConst::osDir`. Otherwise the search patterns are
 * tried on disk in the order they were added, and the built-in content comes last. `FindFileError`
 * builds its list from the same patterns and asset path.
 */
#include "host/core/LuaFileUtils.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/core/BuiltinContent.h"
#include "engine/core/EngineLog.h"
#include "host/core/LuaConst.h"

namespace gamehost {
namespace {

std::string_view WithoutEnding(std::string_view fileName) {
    return fileName.ends_with(".lua") ? fileName.substr(0, fileName.size() - 4) : fileName;
}

std::string AssetPath(std::string_view name) {
    // `osDir` is read at each call, so the folder chosen at boot counts from the next read on.
    // "Lua64" and "a.lua.bytes" give "Assets/Media/Lua64/a.lua.bytes".
    return Format("Assets/Media/{0}/{1}", LuaConst::osDir, name);
}

std::string AssetName(std::string_view fileName) {
    return Format("{0}.lua.bytes", WithoutEnding(fileName));
}

}  // namespace

std::optional<Bytes> LuaFileUtils::ReadFile(const std::string& fileName) {
    if (beZip) return ReadZipFile(fileName);
    if (const auto path = FindFile(fileName); path && FileExists(*path)) return *ReadBytes(*path);

    // The packer adds the built-in scripts to the bundles; on disk, they lie behind the game's own.
    const auto builtin = BuiltinContent::Find(Fill("Lua/?.lua", fileName));
    return builtin ? std::optional(ToBytes(*builtin)) : std::nullopt;
}

std::optional<Bytes> LuaFileUtils::ReadZipFile(const std::string& fileName) {
    const std::string name = AssetName(fileName);
    auto bytes = ReadTextAsset(AssetPath(name));
    // The next place may have it; a script that is nowhere gets one clear error, which names every place tried.
    const EngineLog::Details details;
    if (!bytes) EngineLog::Error("加载lua文件失败{0}", name);
    return bytes;
}

std::string LuaFileUtils::Fill(std::string_view pattern, std::string_view fileName) {
    // Without a "?", `rfind` gives npos; `min` turns that into the end of the pattern, so the name
    // is appended where `replace` would otherwise throw.
    return std::string(pattern).replace(std::min(pattern.rfind('?'), pattern.size()), 1, WithoutEnding(fileName));
}

std::string LuaFileUtils::FindFileError(const std::string& fileName) const {
    std::string places;
    for (const std::string& pattern : m_searchPaths)
        places += Format("\n\tno file '{0}'", Fill(pattern, fileName));
    if (beZip) places += Format("\n\tno asset '{0}'", AssetPath(AssetName(fileName)));
    return places;
}

void LuaFileUtils::AddSearchPath(std::string pattern) {
    // A pattern added twice keeps its first place, and with it its rank in the search.
    if (std::ranges::find(m_searchPaths, pattern) == m_searchPaths.end())
        m_searchPaths.push_back(std::move(pattern));
}

OptionalText LuaFileUtils::FindFile(std::string_view fileName) const {
    if (fileName.empty()) return "";
    // A rooted name skips the patterns and comes back unchecked, which is why `ReadFile` tests the
    // path again.
    if (fileName.starts_with('/')) return Fill("?.lua", fileName);
    for (const std::string& pattern : m_searchPaths)
        if (std::string path = Fill(pattern, fileName); FileExists(path)) return path;
    return std::nullopt;
}

std::string LuaFileUtils::GetOSDir() {
    return LuaConst::osDir;
}

}  // namespace gamehost
