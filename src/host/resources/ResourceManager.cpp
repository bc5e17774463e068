/*
 * Drives `PResourceManager` through boot, frames and shutdown, and reads texts from the persistent
 * folder or the package. Both boot routines show their progress and then await
 * `PResourceManager::Init`, but only `Initialize` clears `m_isInitializing`, which ends the wait
 * in `WaitUntilInitilized`. The readers share `ReadPersistent` and differ in what they do when it
 * gives nothing.
 */
#include "host/resources/ResourceManager.h"

#include "base/Files.h"
#include "base/Utf.h"
#include "engine/assets/Package.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/net/HttpClient.h"
#include "host/core/BootDisplay.h"
#include "host/core/ClientAPI.h"
#include "host/core/Log.h"
#include "host/resources/PResourceManager.h"
#include "host/resources/StreamingAssetsHelper.h"

namespace gamehost {
namespace {

std::string PersistentPath(std::string_view fileName) {
    return Format("{0}/{1}", Folders::Persistent, fileName);
}

// Turns a failed read into a warning and an empty optional, and leaves the fallback to the caller.
OptionalText ReadPersistent(std::string_view fileName) {
    auto text = ReadText(PersistentPath(fileName));
    if (text) return std::move(*text);
    EngineLog::Warning("Fail to read file {0}/{1}", fileName, text.Reason());
    return std::nullopt;
}

}  // namespace

Routine ResourceManager::AutoUpdateInitialize() {
    ClientAPI::LogClientTime("resource AutoUpdateInitialize");
    EngineLog::Info("AutoUpdateInitialize");
    EngineLog::Info("初始化自动更新资源");
    BootDisplay::SetLoadingText("正在检查修为...");
    BootDisplay::SetProgress(0);
    EngineLog::Info("加载基础bundle");
    co_await BootDisplay::ShowStep();
    co_await PResourceManager::Init();
    ClientAPI::LogClientTime("resource AutoUpdateInitialize finish");
}

Routine ResourceManager::Initialize() {
    ClientAPI::LogClientTime("resource Initialize");
    EngineLog::Info("Initialize");
    BootDisplay::SetLoadingText("正在聚集灵力...");
    BootDisplay::SetProgress(0);
    co_await PResourceManager::Init();
    // A failed manifest does not end the routine: the flag below is still cleared, so waiters go
    // on and must check `Inited` themselves.
    if (!PResourceManager::Inited) BootDisplay::ShowUpdateTip(kBootErrorTip);
    m_isInitializing = false;
    Log::Info("All AssetBundles initialized");
    BootDisplay::SetLoadingText("正在启动大阵...");
    ClientAPI::LogClientTime("resource Initialize finish(正在启动大阵)");
}

// Looks at the flag once a frame, and ends without waiting when it is already cleared.
Routine ResourceManager::WaitUntilInitilized() {
    while (m_isInitializing) co_await EndOfFrame{};
}

void ResourceManager::OnFrame() {
    PResourceManager::Update();
}

// The argument changes nothing: either value unloads everything.
void ResourceManager::UnloadAllAssetbundles(bool /*unloadAll*/) {
    EngineLog::Info("Unload all assetbundles");
    PResourceManager::Shutdown();
}

float ResourceManager::GetFileSizeWithUrl(const std::string& url) {
    const HttpResponse response = HttpClient::ReadHead({.url = url, .timeout = 5});
    // A float holds each whole number only up to 16,777,216, so larger sizes may be rounded:
    // 16,777,217 becomes 16,777,216. `m_lastError` keeps an earlier error after a success.
    if (response) return static_cast<float>(response.contentLength);
    m_lastError = Format("GetFileSizeWithUrl 网络请求失败{0}/{1}", url, response.ErrorText());
    EngineLog::Error(m_lastError);
    return -1;
}

// Existence alone decides: a persistent file that is there but cannot be read gives "", not the
// packaged text.
std::string ResourceManager::ReadTextFromPersistOrStreamingAssetSync(std::string_view fileName) {
    return FileExists(PersistentPath(fileName)) ? ReadPersistent(fileName).value_or("")
                                                : StreamingAssetsHelper::ReadAllText(fileName);
}

// Unlike the blocking version, this one falls back to the package when the persistent file exists
// but cannot be read. The parameters are values, so they outlive the suspension.
Routine ResourceManager::ReadTextFromPersistOrStreamingAsset(std::string fileName,
                                                             std::shared_ptr<ReadResult> result) {
    if (!result) throw Error("there is no result to fill");
    if (OptionalText text = FileExists(PersistentPath(fileName)) ? ReadPersistent(fileName) : std::nullopt) {
        *result = {std::move(text), false};
        co_return;
    }
    // Only the packaged path waits a frame; a persistent text is delivered without suspending.
    co_await NextFrame{};
    if (const auto bytes = Package::Read(fileName)) {
        *result = {std::string(SkipByteOrderMark(AsText(*bytes))), true};
    } else {
        EngineLog::Error("Fail to read file {0}/{1}/{2}/{3}", 404, bytes.Reason(), false, true);
    }
}

void ResourceManager::ReadFileFromPersistentPathSync(std::string_view fileName,
                                                     const Action<OptionalText>& callback) {
    callback(ReadPersistent(fileName));
}

}  // namespace gamehost
