#include "bindings/Bindings.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"

namespace gamehost {

void BindAssets(Module& globals) {
    const Module engine = globals.Open("Engine");

    engine.Class<TextAsset, Asset>("TextAsset")
        .Constructor<Bytes>()
        .Getter<&TextAsset::Text>("Text")
        .Getter<[](const TextAsset& asset) { return ByteView(asset.Content()); }>("Bytes");

    engine.Class<AssetOperation, AsyncOperation>("AssetOperation").Getter<&AssetOperation::Outcome>("Outcome");

    engine.Class<AssetBundle, Asset>("AssetBundle")
        .Method<&AssetBundle::LoadFromFile>("LoadFromFile", Defaults(0, 0))
        .Method<&AssetBundle::LoadFromFileAsync>("LoadFromFileAsync", Defaults(0, 0))
        .Method<&AssetBundle::Contains>("Contains")
        .Method<&AssetBundle::GetAllAssetNames>("GetAllAssetNames")
        .Method<&AssetBundle::LoadAsset>("LoadAsset", Defaults(nullptr))
        .Method<&AssetBundle::LoadAssetAsync>("LoadAssetAsync", Defaults(nullptr))
        .Method<&AssetBundle::Unload>("Unload");
}

}  // namespace gamehost
