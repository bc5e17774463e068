#include "bindings/Bindings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"

namespace gamehost {

void BindAssets(Module& globals) {
    const Module engine = globals.Open("Engine");

    engine
        .Class<TextAsset, Asset>("TextAsset")
        // (content) An asset of those bytes, as a file holds them.
        .Constructor<Bytes>()
        // The bytes as text, without a byte-order mark.
        .Getter<&TextAsset::Text>("Text")
        // The bytes as they are.
        .Getter<[](const TextAsset& asset) { return ByteView(asset.Content()); }>("Bytes");

    engine
        .Class<AssetOperation, AsyncOperation>("AssetOperation")
        // The bundle or the asset that it loaded; nil after a failure. Asking while it runs finishes it at once.
        .Getter<&AssetOperation::Outcome>("Outcome");

    // An open bundle stays open, and keeps the assets that were loaded from it, until it is unloaded. Whatever is
    // damaged is logged as an error and gives nil.
    engine
        .Class<AssetBundle, Asset>("AssetBundle")
        // (path, crc, offset) Opens the bundle that begins offset bytes into a file, which may be a packaged one;
        // a crc other than 0 must be the bundle's. Nil when it cannot be opened, which is logged.
        .Method<&AssetBundle::LoadFromFile>("LoadFromFile", Defaults(0, 0))
        // (path, crc, offset) Opens the bundle as `LoadFromFile` does, reading it on a worker.
        .Method<&AssetBundle::LoadFromFileAsync>("LoadFromFileAsync", Defaults(0, 0))
        // (path) Whether the bundle holds an asset at that path.
        .Method<&AssetBundle::Contains>("Contains")
        // The paths of all the assets that it holds.
        .Method<&AssetBundle::GetAllAssetNames>("GetAllAssetNames")
        // (path, type) The asset at that path, as that class or, without one, as whatever the file is; nil, and no
        // log line, for a path that is not in the bundle.
        .Method<&AssetBundle::LoadAsset>("LoadAsset", Defaults(nullptr))
        // (path, type) Loads the asset as `LoadAsset` does, reading it on a worker.
        .Method<&AssetBundle::LoadAssetAsync>("LoadAssetAsync", Defaults(nullptr))
        // (withAssets) Closes the bundle; its assets are destroyed too, or else live on for as long as they are
        // held.
        .Method<&AssetBundle::Unload>("Unload");
}

}  // namespace gamehost
