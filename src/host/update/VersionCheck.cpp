#include "host/update/VersionCheck.h"

#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/core/StoredSettings.h"
#include "engine/net/WebRequest.h"
#include "host/core/GameConst.h"
#include "host/i18n/I18N_Mgr.h"
#include "host/resources/MiniClientUtil.h"
#include "host/resources/ResourceManager.h"

namespace gamehost {
namespace {

constexpr std::string_view kPatchFolderKey = "download_patch_dir";
constexpr std::string_view kVersionUrlKey = "download_version_new_url";
constexpr std::string_view kPatchHostKey = "download_patch_host";
constexpr float kRequestSeconds = 5;

/// A former server that still answered would hide the updates of the new one.
void ForgetFormerServer() {
    const std::string host = ToText(GameConst::DefaultPatchHost);
    if (host == StoredSettings::GetString(kPatchHostKey)) return;
    StoredSettings::DeleteKey(kPatchFolderKey);
    StoredSettings::DeleteKey(kVersionUrlKey);
    StoredSettings::SetString(kPatchHostKey, host);
}

std::string StoredUrl(std::string_view versionFile) {
    const std::string folder = StoredSettings::GetString(kPatchFolderKey);
    const std::string url = StoredSettings::GetString(kVersionUrlKey);
    EngineLog::Info("{0} = {1}, {2} = {3}", kPatchFolderKey, folder, kVersionUrlKey, url);
    return url.empty() && !folder.empty() ? Format("{0}/{1}/{2}", folder, VersionCheck::kPlatform, versionFile)
                                          : url;
}

/// The last line that has any character, trimmed.
OptionalText VersionIn(std::string_view text) {
    text = text.substr(0, text.find_last_not_of('\n') + 1);
    if (text.empty()) return std::nullopt;
    return std::string(Trim(Split(text, '\n').back()));
}

/// Logs why there is none.
OptionalText RemoteVersion(const WebRequest& request) {
    const HttpResponse& response = request.Response();
    if (!response) {
        EngineLog::Error("Fail to read {0} : ({1}/{2}/{3})", request.Request().url, response.IsNetworkError(),
                         response.IsHttpError(), response.ErrorText());
        return std::nullopt;
    }
    OptionalText version = VersionIn(response.Text());
    if (!version) EngineLog::Error("Read empty version.txt, skip.");
    return version;
}

/// The authored language needs no patch of its own.
bool HasLanguagePatch(const std::string& version) {
    const I18N_Mgr& languages = I18N_Mgr::Instance();
    return languages.CurLanguage() == EnLanguage::ZH_CN || languages.GetCurI18NVersion() == version;
}

}  // namespace

Routine VersionCheck::Run(std::string versionFile, bool* isCurrent) {
    ForgetFormerServer();
    const std::string url = StoredUrl(versionFile);
    if (url.empty()) co_return;

    const auto request = WebRequest::New({.url = url, .timeout = kRequestSeconds});
    co_await WebRequest::Fetch(request);
    const OptionalText remote = RemoteVersion(*request);
    if (!remote) co_return;

    const auto file = std::make_shared<ResourceManager::ReadResult>();
    co_await ResourceManager::ReadTextFromPersistOrStreamingAsset(versionFile, file);
    const OptionalText local = VersionIn(file->text.value_or(""));
    if (!local) co_return;

    EngineLog::Warning("Web version = {0}, Local version = {1}", remote, local);
    *isCurrent =
        !remote->empty() && remote == local && MiniClientUtil::ClientMiniState() > 0 && HasLanguagePatch(*remote);
    if (*isCurrent) EngineLog::Warning("skip lua update");
}

}  // namespace gamehost
