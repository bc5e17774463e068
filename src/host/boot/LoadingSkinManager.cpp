/*
 * Puts skin templates under the parents that the scene lists, once the canvases have their sizes.
 * LoadTemplate takes them either from the resource manager or from the bundle that OpenBundle
 * finds and keeps in `templateBundles` until OnDestroy. A skin that cannot be loaded leaves the
 * scene's own look in place.
 */
#include "host/boot/LoadingSkinManager.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Folders.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "host/resources/ApkFileReader.h"
#include "host/resources/AssetBundleEncryption.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {
namespace {

/// Of height to width.
constexpr float kTallestStandingRatio = 2.1625f;

}  // namespace

// For example, "Assets/Prefabs/LoadingBg.prefab" becomes "single_assets_prefabs_loadingbg".
std::string LoadingSkinManager::GetABName(std::string_view path) {
    return "single_" + Replace(ToLower(fs::path(path).replace_extension().native()), "/", "_");
}

bool LoadingSkinManager::LoadTemplate(const std::string& path, Transform& parent) {
    const ObjectClass& wanted = ClassOf<SceneObject>();
    if (useSingleABUtil) return static_cast<bool>(PResourceManager::LoadObject(path, parent, &wanted));
    // A missing bundle or asset gives false, and so does an Error thrown on the way, so the
    // loading screen carries on without the skin.
    try {
        const auto bundle = OpenBundle();
        const auto skin = bundle ? bundle->LoadAsset(path, &wanted).As<SceneObject>() : nullptr;
        return skin && skin->Instantiate(&parent.Owner());
    } catch (const Error&) {
        return false;
    }
}

void LoadingSkinManager::LoadingBgFit(Transform& parent) const {
    const auto frame = SceneObject::Find("BgCanvas");
    if (!frame) return;
    const Vector2 size = RectTransform::Require(*frame).GetRect().Size();
    // At a width of 1080 the limit is 2335.5: a height of 2400 is centred, one of 1920 stands on
    // the bottom.
    const Alignment place = size.y > size.x * kTallestStandingRatio ? Alignment::Center : Alignment::Bottom;
    RectTransform::Require(parent.Owner()).AnchorTo(place);
    if (loadingParent) RectTransform::Require(loadingParent->Owner()).AnchorTo(place);
}

void LoadingSkinManager::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("LoadingBgPath", LoadingBgPath);
    fields("LoadingSliderHandlePath", LoadingSliderHandlePath);
    fields("useSingleABUtil", useSingleABUtil);
    fields("bgParents", bgParents);
    fields("sliderHandleParents", sliderHandleParents);
    fields("loadingParent", loadingParent);
}

void LoadingSkinManager::OnStart() {
    // In a scene's first frame, no canvas has its size yet.
    Canvases::Update();
    for (const auto& parent : bgParents) {
        if (parent) LoadTemplate(LoadingBgPath, *parent);
        // The fit does not depend on the load, so a parent without a new skin is placed too.
        if (parent) LoadingBgFit(*parent);
    }
    for (const auto& parent : sliderHandleParents) {
        if (!parent || !LoadTemplate(LoadingSliderHandlePath, *parent)) continue;
        // The scene's own handle image is switched off only after its replacement has loaded;
        // otherwise the bar would lose its handle.
        if (const auto replaced = parent->GetComponent<Image>()) replaced->SetEnabled(false);
    }
}

void LoadingSkinManager::OnDestroy() {
    for (const auto& [key, bundle] : std::exchange(templateBundles, {}))
        if (bundle) bundle->Unload(false);
}

Handle<AssetBundle> LoadingSkinManager::OpenBundle() {
    const std::string key = Format("AssetBundles/{0}", ASSET_BUNDLE_NAME);
    const std::uint64_t head = AssetBundleEncryption::GetHeadOffset();
    // A reference into the map, so that a bundle opened below is kept for the next call. An entry
    // left null is tried again.
    Handle<AssetBundle>& bundle = templateBundles[key];
    // A patched copy in the persistent folder wins over the one in the package.
    if (const fs::path patched = Folders::Persistent / key; !bundle && FileExists(patched))
        bundle = AssetBundle::LoadFromFile(patched, 0, head);
    if (!bundle && ApkFileReader::FileExists(key)) bundle = ApkFileReader::LoadAssetBundle(key, 0, head);
    return bundle;
}

}  // namespace gamehost
