#include "host/core/LuaLoader.h"

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "host/core/Config.h"

namespace gamehost {

LuaLoader::LuaLoader() {
    beZip = Config::LuaUseAssetbundle();
    EngineLog::Info("Lua UseAssetbundle = {0}", beZip);
}

std::optional<Bytes> LuaLoader::ReadFile(const std::string& fileName) {
    if (forbidRead) throw ScriptError("Reading forbidded, can not read lua file ({0})", fileName);
    if (!m_hotfixScripts.empty()) {
        if (const auto fix = m_hotfixScripts.find(ToLower(fileName)); fix != m_hotfixScripts.end())
            return fix->second;
    }

    stopWatch.Start();
    const ScopeExit stop([] { stopWatch.Stop(); });
    if (!beZip) return LuaFileUtils::ReadFile(fileName);

    auto bytes = ReadZipFile(fileName);
    for (auto folder = m_searchBundlePaths.begin(); !bytes && folder != m_searchBundlePaths.end(); ++folder)
        bytes = ReadZipFile(Format("{0}/{1}", *folder, fileName));
    return bytes ? std::optional(Unscramble(std::move(*bytes))) : std::nullopt;
}

void LuaLoader::SetHotfix(std::string_view path, std::string_view code) {
    if (!m_hotfixScripts.emplace(ToLower(path), ToBytes(code)).second)
        throw Error("the script {0} already has a hot fix", path);
}

}  // namespace gamehost
