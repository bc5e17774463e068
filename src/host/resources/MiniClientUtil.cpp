/*
 * Reads the state of the installation from its JSON file and caches it, with a negative value
 * standing for not known yet.
 */
#include "host/resources/MiniClientUtil.h"

#include "base/Json.h"
#include "engine/core/EngineLog.h"
#include "engine/scene/DataNode.h"
#include "host/resources/ResourceManager.h"
#include "host/resources/VersionManager.h"

namespace gamehost {

int MiniClientUtil::ClientMiniState() {
    if (s_miniState >= 0) return s_miniState;
    const std::string text =
        ResourceManager::ReadTextFromPersistOrStreamingAssetSync(VersionManager::MINI_CONFIG_FILE);
    // Empty text counts as a full installation and is cached, so the file is not read again until
    // `Dispose`.
    if (text.empty()) return s_miniState = kFullInstallation;
    try {
        Parse(text);
    } catch (const Error& error) {
        EngineLog::Error("微端解析异常: {0}|{1}", error.StackText(), error);
    }
    return s_miniState;
}

void MiniClientUtil::Parse(const std::string& text) {
    const json::value document = *ParseJson(text);
    const DataSource source{std::string(VersionManager::MINI_CONFIG_FILE)};
    const DataNode record(document, source);
    s_miniState = static_cast<int>(record["state"].AsInteger(INT32_MIN, INT32_MAX));
    s_miniExpand = static_cast<int>(record["expand"].AsInteger(INT32_MIN, INT32_MAX));

    // The value stays negative, so the next question reads the file again.
    if (s_miniState < 0) {
        EngineLog::Error("微端状态解析错误");
    } else if (s_miniState > 1) {
        // Anything above 1 becomes 3: a file with 2 and one with 7 give the same answer.
        s_miniState = kCompleteMiniClient;
        EngineLog::Warning("微端已经下载完整资源");
    } else {
        EngineLog::Warning("微端状态:{0}", s_miniState);
    }
}

}  // namespace gamehost
