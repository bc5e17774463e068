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

    runtime
        .Class<Reference>("Reference")
        // A count of 0, without holders.
        .Constructor<>()
        // Whether the count is 0 or below, once the references of destroyed holders have been taken back.
        .Method<&Reference::IsUnused>("IsUnused")
        // Adds one to the count.
        .Method<&Reference::Retain>("Retain")
        // Takes one from the count, which may go below 0; the next sweep unloads a request that is then unused.
        .Method<&Reference::Release>("Release")
        // (holder) Makes the object a holder, which owns a reference until it is destroyed; nil, or an object that
        // holds already, changes nothing.
        .Method<&Reference::Require>("Require")
        // (holder) Takes back the reference of a holder; for any other object, nothing.
        .Method<&Reference::Dequire>("Dequire")
        // The count and the living holders, as "count,holder|holder|".
        .Method<&Reference::Dump>("Dump");

    runtime
        .Class<Request, Reference>("Request")
        // A request of nothing, which the manager does not know.
        .Constructor<>()
        // Finishes at once a load that runs in the background; a request that is done is left as it is.
        .Method<&Request::LoadImmediate>("LoadImmediate")
        // The class that the first load asked for; nil for whatever the file is.
        .Field<&Request::AssetType>("AssetType")
        // A function for scripts to keep; the host never calls it.
        .Field<&Request::Completed>("Completed")
        // The asset's path or the bundle's name.
        .Field<&Request::Name>("Name")
        // How far it has come: `Loaded` once it has loaded or failed, `Unload` once it has been unloaded.
        .Getter<&Request::State>("State")
        // Whether it has loaded, failed or been unloaded.
        .Getter<&Request::IsDone>("IsDone")
        // How much of the load is done, from 0 to 1.
        .Getter<&Request::Progress>("Progress")
        // Why the load failed; nil unless it has.
        .Getter<&Request::Error>("Error")
        // Always nil: the host never fills it.
        .Getter<&Request::Text>("Text")
        // Always nil: the host never fills it.
        .Getter<&Request::Bytes>("Bytes")
        // The asset, or the open bundle; nil until it has loaded, after a failure, and once it is unloaded.
        .Getter<&Request::asset>("asset");

    globals.Class<AssetRequest, Request>("AssetRequest")
        .HostName("PLOVResource.Runtime.AssetRequest")
        // Whether its first load ran in the background.
        .Method<&AssetRequest::IsAsync>("IsAsync");

    globals.Class<BundleRequest, Request>("BundleRequest")
        .HostName("PLOVResource.Runtime.BundleRequest")
        // A request of no bundle, which the manager does not know.
        .Constructor<>()
        // A name for scripts to keep; the host goes by `Name`.
        .Field<&BundleRequest::BundleName>("BundleName")
        // The open bundle; nil until it has opened, after a failure, and once it is unloaded. Writing it puts
        // another in its place.
        .Property<&BundleRequest::Bundle, &BundleRequest::SetBundle>("Bundle");
}

void BindLoads(Module& globals) {
    using Manager = PResourceManager;
    globals.Library("PResourceManager")
        .HostName("PLOVResource.Runtime.PResourceManager")
        // A routine, for `Engine.Routine.Wait`, that reads the manifest and starts finding the bundle files.
        .Method<&Manager::Init>("Init")
        // A routine that reads the manifest again and sets `Inited`; a manifest that cannot be read is logged and
        // leaves the earlier one in place.
        .Method<&Manager::ReadManifest>("ReadManifest")
        // Takes the loads a step further and answers those who wait for them, and sweeps every `CheckRefInterval`
        // seconds; the resource manager calls it each frame.
        .Method<&Manager::Update>("Update")
        // Unloads every bundle with its assets and forgets the manifest; waiting callbacks are never called.
        .Method<&Manager::Shutdown>("Shutdown")
        // (path, parent, type, holder) Loads the asset at once: a template gives a new instance below the parent,
        // which holds it, and any other asset comes as it is, held by the holder or else by itself. Nil, with the
        // reason logged, for a missing or broken asset.
        .Method<&Manager::LoadObject>("LoadObject", Defaults(nullptr, nullptr, nullptr))
        // (path, callback, parent, type, holder, delayIfLoaded) Loads the asset in the background and calls back
        // with (success, object), the object as `LoadObject` gives it, except that without a holder an asset that
        // is no template has none. One that is loaded already is handed over within the call, unless
        // `delayIfLoaded`.
        .Method<&Manager::LoadObjectAsync>("LoadObjectAsync", Defaults(nullptr, nullptr, nullptr, false))
        // (path, type) The request of the asset, loaded at once, of which the caller owns one reference until
        // `UnloadAsset`; nil for a path that the manifest lacks. A path keeps the type of its first load.
        .Method<&Manager::LoadAsset>("LoadAsset", Defaults(nullptr))
        // (path, callback, type, delayIfLoaded) The request of the asset, loading in the background, of which the
        // caller owns one reference; the callback gets (success, asset), within the call if it is loaded already
        // unless `delayIfLoaded`. Nil, the callback told of the failure at once, for a path that the manifest
        // lacks.
        .Method<&Manager::LoadAssetAsync>("LoadAssetAsync", Defaults(nullptr, nullptr, false))
        // (request) Gives back the caller's reference; the next sweep unloads an asset that nothing uses.
        .Method<[](AssetRequest& request) { Manager::UnloadAsset(request); }>("UnloadAsset")
        // (path) Gives back a reference to the request of the path, written exactly as the manifest writes it; for
        // a path without one, nothing.
        .Method<[](const std::string& path) { Manager::UnloadAsset(path); }>("UnloadAsset")
        // (path, holder) Takes back the object's hold on the request of the path, written exactly as the manifest
        // writes it.
        .Method<&Manager::DequireAsset>("DequireAsset")
        // (bundleName) The request of the bundle, opened at once, of which the caller owns one reference until
        // `UnloadBundle`; a bundle that is nowhere gives a request with an error.
        .Method<&Manager::LoadBundle>("LoadBundle")
        // (bundleName) The request of the bundle, opening in the background, of which the caller owns one
        // reference until `UnloadBundle`.
        .Method<&Manager::LoadBundleAsync>("LoadBundleAsync")
        // (request) Gives back the caller's reference; the next sweep unloads a bundle that nothing uses, with
        // every asset loaded from it.
        .Method<&Manager::UnloadBundle>("UnloadBundle")
        // Writes the references and holders of every request to "assets_dump_TIME.txt" in the persistent data
        // folder.
        .Method<&Manager::DumpAsset>("DumpAsset")
        // (bundleName) Where the bundle's file lies, relative to the persistent data folder: below the script
        // folder, "Lua64" or "Lua32", for a name that begins "lua", else below "Bundle".
        .Method<&Manager::GetBundlePath>("GetBundlePath")
        // (path) Opens the bundle file at such a path, without a request, so that the caller must unload it; nil,
        // with an error logged, for a file that is nowhere.
        .Method<&Manager::LoadAssetBundleSync>("LoadAssetBundleSync")
        // (path) An operation that opens the bundle file at such a path in the background, without a request; its
        // `Outcome` is the bundle, which the caller must unload.
        .Method<&Manager::LoadAssetBundleAsync>("LoadAssetBundleAsync")
        // (bundleName) The indexes, from 0, of all the bundles that the bundle needs, directly or not; nil for a
        // bundle that the manifest lacks or that lists none.
        .Method<&Manager::GetBundleDependencies>("GetBundleDependencies")
        // (bundleIndex) The name of the bundle at that index of the manifest, from 0; nil for another index.
        .Method<&Manager::GetBundleNameByIdx>("GetBundleNameByIdx")
        // (path) The name of the bundle that holds the asset; empty, with an error logged, for an asset that the
        // manifest lacks.
        .Method<&Manager::GetAssetBundleName>("GetAssetBundleName")
        // (path, checkBundleFile) Whether the manifest has the asset, or with `checkBundleFile` whether the file
        // of its bundle can be found.
        .Method<&Manager::IsAssetExist>("IsAssetExist", Defaults(false))
        // (folder) "folder/name" for each script of that folder below the script folder, as the manifest lists
        // them; empty, with an error logged, for a folder that it lacks.
        .Method<&Manager::GetLuaFiles>("GetLuaFiles")
        // (url, configUrl, abFile, timeout, callback) A routine that fetches the list of slices, within `timeout`
        // seconds, and the combined file at `url` into "Download/abFile", and installs each slice in "Bundle". The
        // callback gets (true, 0) when all were, (false, -1) when a file could not be had, (false, 0) for a
        // damaged slice, and (false, -2) for a refused name or a file that could not be read or written.
        .Method<&Manager::StartDownloadHotfixAb>("StartDownloadHotfixAb")
        // A routine that reads the table of the bundles that a mini client can fetch, "mini_backups.json", from
        // the persistent data folder or else the package; one that cannot be read is logged and lists none.
        .Method<&Manager::InitMini>("InitMini")
        // (bundleName) Whether the mini client's table lists the bundle.
        .Method<&Manager::IsBundleInBackup>("IsBundleInBackup")
        // Always empty: there is no backup server.
        .Method<&Manager::GetMiniBackupUrl>("GetMiniBackupUrl")
        // (bundleName) Where the bundle lies in the backup's combined file, by the mini client's table; nil for a
        // bundle that it lacks.
        .Method<&Manager::GetAbBackupInfo>("GetAbBackupInfo")
        // (bundleName) The task that fetches the bundle from the backup server and installs it, started once for
        // each bundle; nil for a bundle that the table lacks.
        .Method<&Manager::StartDownloadTask>("StartDownloadTask")
        // (bundleName) The task started for the bundle; nil when there is none.
        .Method<&Manager::GetDownloadTask>("GetDownloadTask")
        // A switch for scripts, off by default; the host does not read it.
        .Field<&Manager::MiniRemoteLoader>("MiniRemoteLoader")
        // Whether the last reading of the manifest succeeded.
        .Field<&Manager::Inited>("Inited")
        // Whether each new request of an asset or a bundle is logged.
        .Field<&Manager::DebugLog>("DebugLog")
        // The seconds of game time between two sweeps, which unload what has no reference and no living holder; 15
        // by default.
        .Field<&Manager::CheckRefInterval>("CheckRefInterval")
        // The name of the file that lists the bundles that a mini client is expected to lack.
        .Getter<[] { return BundleLocator::kWhitelistFile; }>("MINI_AB_ERROR_WHITELIST")
        .NestedCallback<Manager::OnResourceLoaded>("OnResourceLoaded");
}

void BindResourceManager(Module& globals) {
    using Manager = ResourceManager;
    using ReadResult = Manager::ReadResult;
    globals.Class<Manager, Behaviour>("ResourceManager")
        .HostName("Client.ResourceManager")
        // A routine for the updater's boot that starts the resource system, as `PResourceManager.Init` does,
        // showing its progress.
        .Method<&Manager::AutoUpdateInitialize>("AutoUpdateInitialize")
        // A routine for the game's boot that starts the resource system and then ends `IsInitializing`; when the
        // manifest cannot be read, it shows the tip that offers to delete every patch.
        .Method<&Manager::Initialize>("Initialize")
        // A routine that ends once `Initialize` has.
        .Method<&Manager::WaitUntilInitilized>("WaitUntilInitilized")
        // (unloadAll) Unloads every bundle with its assets and forgets the manifest, whatever the flag.
        .Method<&Manager::UnloadAllAssetbundles>("UnloadAllAssetbundles")
        // (url) The length that the server gives for the address, by a HEAD request that blocks for up to 5 s; -1
        // when it gives none, and after a failure, which `GetLastError` then tells.
        .Method<&Manager::GetFileSizeWithUrl>("GetFileSizeWithUrl")
        // Why the last `GetFileSizeWithUrl` failed; empty while none has.
        .Method<&Manager::GetLastError>("GetLastError")
        // (fileName) The text of the file in the persistent data folder, or when it is not there, of the packaged
        // file; empty when it cannot be read.
        .Method<[](Manager&, std::string_view file) {
            return Manager::ReadTextFromPersistOrStreamingAssetSync(file);
        }>("ReadTextFromPersistOrStreamingAssetSync")
        // (fileName, result) A routine that fills the result with the text of the file in the persistent data
        // folder, or else, a frame later, of the packaged file; it leaves the result alone when neither can be
        // read. A nil result is an error.
        .Method<[](Manager&, const std::string& file, const std::shared_ptr<ReadResult>& result) {
            return Manager::ReadTextFromPersistOrStreamingAsset(file, result);
        }>("ReadTextFromPersistOrStreamingAsset")
        // (fileName, callback) Calls back at once with the text of the file in the persistent data folder, or with
        // nil, and a warning, when it cannot be read.
        .Method<[](Manager&, std::string_view file, const Action<OptionalText>& callback) {
            Manager::ReadFileFromPersistentPathSync(file, callback);
        }>("ReadFileFromPersistentPathSync")
        // The resource manager of the main scene; nil before it exists.
        .Getter<&Manager::Instance>("Instance")
        // Whether `Initialize` has yet to end.
        .Getter<&Manager::IsInitializing>("IsInitializing")
        // Always true: assets come from bundles.
        .Getter<&Manager::UseAssetBundle>("UseAssetBundle");

    globals
        .Class<ReadResult>("ResourceManager.ReadResult")
        // An empty result, for `ReadTextFromPersistOrStreamingAsset` to fill.
        .Constructor<>()
        // The text that was read; nil until one is.
        .Field<&ReadResult::text>("text")
        // Whether the text came from the packaged files rather than from the persistent data folder.
        .Field<&ReadResult::isStreamingAsset>("isStreamingAsset");
}

}  // namespace

void BindResources(Module& globals) {
    BindRequests(globals);
    BindLoads(globals);
    BindResourceManager(globals);

    globals.Library("MiniClientUtil")
        .HostName("Client.MiniClientUtil")
        // Whether the installation holds all of the game, by "mini_client.json", and that file's "expand" is above
        // 0.
        .Method<&MiniClientUtil::GetHasDownloadExpansiveFiles>("GetHasDownloadExpansiveFiles")
        // Forgets what "mini_client.json" said, so that the next question reads it again.
        .Method<&MiniClientUtil::Dispose>("Dispose")
        // How much of the game the installation holds, by "mini_client.json": 4 for a full installation, which has
        // no such file, 3 for a mini client that has fetched all, 0 or 1 for one that lacks resources, and a
        // negative number for a bad file.
        .Getter<&MiniClientUtil::ClientMiniState>("ClientMiniState");

    globals
        .Class<EditorHelper>("EditorHelper")
        // An object of no use: the members belong to the class.
        .Constructor<>()
        // (target) Does nothing, as there are no editing tools to select it in.
        .Method<&EditorHelper::SelectTarget>("SelectTarget")
        // (path) Always false, as there are no editing tools to ask.
        .Method<&EditorHelper::IsAssetExist>("IsAssetExist");
}

}  // namespace gamehost
