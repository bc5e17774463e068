#include "bindings/Bindings.h"
#include "engine/scene/Transform.h"
#include "host/resources/BundleLocator.h"
#include "host/resources/MiniClientUtil.h"
#include "host/resources/PResourceManager.h"
#include "host/resources/ResourceManager.h"
#include "host/resources/download/ResDownloadTask.h"
#include "host/resources/records/EditorHelper.h"

namespace gamehost {
namespace {

void BindRequests(Module& globals) {
    const Module runtime = globals.Open("PLOVResource.Runtime");
    runtime.Enum<LoadState>("LoadState");

    runtime.Class<Reference>("Reference")
        .Constructor<>()
        .Method<&Reference::IsUnused>("IsUnused")
        .Method<&Reference::Retain>("Retain")
        .Method<&Reference::Release>("Release")
        .Method<&Reference::Require>("Require")
        .Method<&Reference::Dequire>("Dequire")
        .Method<&Reference::Dump>("Dump");

    runtime.Class<Request, Reference>("Request")
        .Constructor<>()
        .Method<&Request::LoadImmediate>("LoadImmediate")
        .Field<&Request::AssetType>("AssetType")
        .Field<&Request::Completed>("Completed")
        .Field<&Request::Name>("Name")
        .Getter<&Request::State>("State")
        .Getter<&Request::IsDone>("IsDone")
        .Getter<&Request::Progress>("Progress")
        .Getter<&Request::Error>("Error")
        .Getter<&Request::Text>("Text")
        .Getter<&Request::Bytes>("Bytes")
        .Getter<&Request::asset>("asset");

    globals.Class<AssetRequest, Request>("AssetRequest")
        .HostName("PLOVResource.Runtime.AssetRequest")
        .Method<&AssetRequest::IsAsync>("IsAsync");

    globals.Class<BundleRequest, Request>("BundleRequest")
        .HostName("PLOVResource.Runtime.BundleRequest")
        .Constructor<>()
        .Field<&BundleRequest::BundleName>("BundleName")
        .Property<&BundleRequest::Bundle, &BundleRequest::SetBundle>("Bundle");
}

void BindLoads(Module& globals) {
    using Manager = PResourceManager;
    globals.Library("PResourceManager")
        .HostName("PLOVResource.Runtime.PResourceManager")
        .Method<&Manager::Init>("Init")
        .Method<&Manager::ReadManifest>("ReadManifest")
        .Method<&Manager::Update>("Update")
        .Method<&Manager::Shutdown>("Shutdown")
        .Method<&Manager::LoadObject>("LoadObject", Defaults(nullptr, nullptr, nullptr))
        .Method<&Manager::LoadObjectAsync>("LoadObjectAsync", Defaults(nullptr, nullptr, nullptr, false))
        .Method<&Manager::LoadAsset>("LoadAsset", Defaults(nullptr))
        .Method<&Manager::LoadAssetAsync>("LoadAssetAsync", Defaults(nullptr, nullptr, false))
        .Method<[](AssetRequest& request) { Manager::UnloadAsset(request); }>("UnloadAsset")
        .Method<[](const std::string& path) { Manager::UnloadAsset(path); }>("UnloadAsset")
        .Method<&Manager::DequireAsset>("DequireAsset")
        .Method<&Manager::LoadBundle>("LoadBundle")
        .Method<&Manager::LoadBundleAsync>("LoadBundleAsync")
        .Method<&Manager::UnloadBundle>("UnloadBundle")
        .Method<&Manager::DumpAsset>("DumpAsset")
        .Method<&Manager::GetBundlePath>("GetBundlePath")
        .Method<&Manager::LoadAssetBundleSync>("LoadAssetBundleSync")
        .Method<&Manager::LoadAssetBundleAsync>("LoadAssetBundleAsync")
        .Method<&Manager::GetBundleDependencies>("GetBundleDependencies")
        .Method<&Manager::GetBundleNameByIdx>("GetBundleNameByIdx")
        .Method<&Manager::GetAssetBundleName>("GetAssetBundleName")
        .Method<&Manager::IsAssetExist>("IsAssetExist", Defaults(false))
        .Method<&Manager::GetLuaFiles>("GetLuaFiles")
        .Method<&Manager::StartDownloadHotfixAb>("StartDownloadHotfixAb")
        .Method<&Manager::InitMini>("InitMini")
        .Method<&Manager::IsBundleInBackup>("IsBundleInBackup")
        .Method<&Manager::GetMiniBackupUrl>("GetMiniBackupUrl")
        .Method<&Manager::GetAbBackupInfo>("GetAbBackupInfo")
        .Method<&Manager::StartDownloadTask>("StartDownloadTask")
        .Method<&Manager::GetDownloadTask>("GetDownloadTask")
        .Field<&Manager::MiniRemoteLoader>("MiniRemoteLoader")
        .Field<&Manager::Inited>("Inited")
        .Field<&Manager::DebugLog>("DebugLog")
        .Field<&Manager::CheckRefInterval>("CheckRefInterval")
        .Getter<[] { return BundleLocator::kWhitelistFile; }>("MINI_AB_ERROR_WHITELIST")
        .NestedCallback<Manager::OnResourceLoaded>("OnResourceLoaded");
}

void BindResourceManager(Module& globals) {
    using Manager = ResourceManager;
    using ReadResult = Manager::ReadResult;
    globals.Class<Manager, Behaviour>("ResourceManager")
        .HostName("Client.ResourceManager")
        .Method<&Manager::AutoUpdateInitialize>("AutoUpdateInitialize")
        .Method<&Manager::Initialize>("Initialize")
        .Method<&Manager::WaitUntilInitilized>("WaitUntilInitilized")
        .Method<&Manager::UnloadAllAssetbundles>("UnloadAllAssetbundles")
        .Method<&Manager::GetFileSizeWithUrl>("GetFileSizeWithUrl")
        .Method<&Manager::GetLastError>("GetLastError")
        .Method<[](Manager&, std::string_view file) {
            return Manager::ReadTextFromPersistOrStreamingAssetSync(file);
        }>("ReadTextFromPersistOrStreamingAssetSync")
        .Method<[](Manager&, const std::string& file, const std::shared_ptr<ReadResult>& result) {
            return Manager::ReadTextFromPersistOrStreamingAsset(file, result);
        }>("ReadTextFromPersistOrStreamingAsset")
        .Method<[](Manager&, std::string_view file, const Action<OptionalText>& callback) {
            Manager::ReadFileFromPersistentPathSync(file, callback);
        }>("ReadFileFromPersistentPathSync")
        .Getter<&Manager::Instance>("Instance")
        .Getter<&Manager::IsInitializing>("IsInitializing")
        .Getter<&Manager::UseAssetBundle>("UseAssetBundle");

    globals.Class<ReadResult>("ResourceManager.ReadResult")
        .Constructor<>()
        .Field<&ReadResult::text>("text")
        .Field<&ReadResult::isStreamingAsset>("isStreamingAsset");
}

}  // namespace

void BindResources(Module& globals) {
    BindRequests(globals);
    BindLoads(globals);
    BindResourceManager(globals);

    globals.Library("MiniClientUtil")
        .HostName("Client.MiniClientUtil")
        .Method<&MiniClientUtil::GetHasDownloadExpansiveFiles>("GetHasDownloadExpansiveFiles")
        .Method<&MiniClientUtil::Dispose>("Dispose")
        .Getter<&MiniClientUtil::ClientMiniState>("ClientMiniState");

    globals.Class<EditorHelper>("EditorHelper")
        .Constructor<>()
        .Method<&EditorHelper::SelectTarget>("SelectTarget")
        .Method<&EditorHelper::IsAssetExist>("IsAssetExist");
}

}  // namespace gamehost
