/*
 * Fills the loading screen's parents from templates when it starts. OnStart asks LoadTemplate for
 * each instance, which uses either the resource manager or a bundle opened on first need and
 * shared through m_bundle. An Error while loading becomes false, so the start goes on with the
 * next parent. The bundle, if one was opened, is unloaded on destruction.
 */
#include "host/ui/LoadingSkinManager.h"

#include "engine/core/Folders.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "host/resources/ApkFileReader.h"
#include "host/resources/AssetBundleEncryption.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {
namespace {

/// A patch's copy goes before the package's.
Handle<AssetBundle> OpenBundle() {
    const std::string key = Format("AssetBundles/{0}", LoadingSkinManager::ASSET_BUNDLE_NAME);
    const std::uint64_t head = AssetBundleEncryption::GetHeadOffset();
    const std::filesystem::path patched = Folders::Persistent / key;
    // The error code overload keeps a failed file check from throwing. A patched file that does
    // not load falls through to the package.
    if (std::error_code ignored; std::filesystem::exists(patched, ignored)) {
        if (auto bundle = AssetBundle::LoadFromFile(patched, 0, head)) return bundle;
    }
    return ApkFileReader::FileExists(key) ? ApkFileReader::LoadAssetBundle(key, 0, head) : nullptr;
}

}  // namespace

std::string LoadingSkinManager::GetABName(std::string_view path) {
    // Looking for either character finds a dot only in the last part of the path: "Assets/v1.2/Bg"
    // stops at the slash and keeps its name whole.
    const auto dot = path.find_last_of("./");
    if (dot != std::string_view::npos && path[dot] == '.') path = path.substr(0, dot);
    return "single_" + Replace(ToLower(path), "/", "_");
}

bool LoadingSkinManager::LoadTemplate(const std::string& path, Transform& parent) {
    try {
        if (useSingleABUtil) return static_cast<bool>(PResourceManager::LoadObject(path, parent, &ClassOf<SceneObject>()));
        // A bundle that could not be opened leaves this null, so the next call tries again.
        if (!m_bundle) m_bundle = OpenBundle();
        const auto source = m_bundle ? m_bundle->LoadAsset(path, &ClassOf<SceneObject>()).As<SceneObject>() : nullptr;
        return source && source->Instantiate(&parent.Owner());
    } catch (const Error&) {
        return false;
    }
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
    for (const Handle<Transform>& parent : bgParents) {
        if (!parent) continue;
        LoadTemplate(LoadingBgPath, *parent);
        LoadingBgFit(parent);
    }
    for (const Handle<Transform>& parent : sliderHandleParents) {
        // The plain handle image is switched off only once its replacement is in place.
        if (!parent || !LoadTemplate(LoadingSliderHandlePath, *parent)) continue;
        if (const auto plainHandle = parent->GetComponent<Image>()) plainHandle->SetEnabled(false);
    }
}

void LoadingSkinManager::OnDestroy() {
    if (m_bundle) m_bundle->Unload(false);
}

void LoadingSkinManager::LoadingBgFit(const Handle<Transform>& parent) const {
    const auto canvas = SceneObject::Find("BgCanvas");
    const RectTransform* frame = canvas ? RectTransform::Of(*canvas) : nullptr;
    if (!frame) return;
    // A 1080 by 2400 frame gives about 2.22 and is centred; 1080 by 1920 gives about 1.78 and
    // stands on the bottom.
    const bool tall = frame->SizeDelta().y / frame->SizeDelta().x > LOAD_BG_MAX_ASPECT_RATIO;
    for (const Handle<Transform>& aligned : {parent, loadingParent})
        if (const auto rectangle = aligned.As<RectTransform>())
            rectangle->AnchorTo(tall ? Alignment::Center : Alignment::Bottom);
}

}  // namespace gamehost
