/*
 * Loads an asset in two stages: first a reference to every named bundle, then the asset out of the
 * first one. The synchronous kind does both inside `Load`. The asynchronous kind goes from
 * `LoadAssetBundle` to `LoadAsset` to `Loaded`, either step by step through `Advance` or at once
 * through `LoadImmediate`. `Unload` gives the bundle references back.
 */
#include "host/resources/requests/AssetRequest.h"

#include "engine/core/EngineLog.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {

void AssetRequest::RequestBundles(std::shared_ptr<BundleRequest> (*load)(const std::string&)) {
    for (const std::string& name : m_bundleNames) m_bundleReqs.push_back(load(name));
}

Handle<AssetBundle> AssetRequest::Bundle() const {
    return m_bundleReqs.empty() ? nullptr : m_bundleReqs.front()->Bundle();
}

void AssetRequest::Unload() {
    // The list is emptied before the releases, so a second `Unload` gives nothing back twice.
    for (const auto& bundle : std::exchange(m_bundleReqs, {})) bundle->Release();
    asset = nullptr;
}

void AssetRequestSync::Load() {
    RequestBundles(PResourceManager::LoadBundle);
    const Handle<AssetBundle> bundle = Bundle();
    if (!bundle) EngineLog::Error("load bundle ({0}/{1}) fail, bundle not exist", Name, BundleName());
    Finish(bundle ? bundle->LoadAsset(Name, AssetType) : nullptr, "asset({0}) load failed in bundle({1})",
           BundleName());
}

float AssetRequestAsync::Progress() const {
    constexpr float kBundlesShare = 0.3f;
    if (IsDone()) return 1;
    // With the asset half loaded this is 0.3 + 0.7 * 0.5 = 0.65. Before that, two bundles at 1 and
    // 0.5 give 0.3 * 0.75 = 0.225.
    if (m_handler) return kBundlesShare + (1 - kBundlesShare) * m_handler->Progress();
    float sum = 0;
    for (const auto& bundle : m_bundleReqs) sum += bundle->Progress() / static_cast<float>(m_bundleReqs.size());
    return kBundlesShare * sum;
}

void AssetRequestAsync::Load() {
    RequestBundles(PResourceManager::LoadBundleAsync);
    m_state = LoadState::LoadAssetBundle;
}

void AssetRequestAsync::Advance() {
    if (m_state == LoadState::LoadAssetBundle) {
        StartOnceBundlesAreOpen(false);
    } else if (m_handler && m_handler->IsDone()) {
        Finish(m_handler->Outcome(), "LoadAssetAsync asset:{0} is not in bundle:{1}", BundleName());
    }
}

void AssetRequestAsync::LoadImmediate() {
    if (m_state == LoadState::LoadAssetBundle) StartOnceBundlesAreOpen(true);
    // Tests the state again because the line above may have moved it here, or failed. The copied
    // pointer keeps the operation alive should `m_handler` be reset during the call.
    if (m_state == LoadState::LoadAsset)
        Finish(std::shared_ptr(m_handler)->Outcome(), "LoadImmediate asset:{0} is not in bundle:{1}",
               BundleName());
}

void AssetRequestAsync::StartOnceBundlesAreOpen(bool hurry) {
    for (const auto& request : std::vector(m_bundleReqs)) {
        if (hurry) request->LoadImmediate();
        if (!request->IsDone()) return;
        if (request->Error()) return Fail(*request->Error());
    }
    const Handle<AssetBundle> bundle = Bundle();
    if (!bundle) return Fail("LoadAssetAsync handler is null");
    m_handler = bundle->LoadAssetAsync(Name, AssetType);
    m_state = LoadState::LoadAsset;
}

void AssetRequestAsync::Unload() {
    m_handler.reset();
    m_state = LoadState::Unload;
    AssetRequest::Unload();
}

}  // namespace gamehost
