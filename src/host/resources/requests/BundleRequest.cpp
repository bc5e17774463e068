/*
 * Opens the bundle found under `Name` and closes it again. The synchronous kind ends inside
 * `Load`; the asynchronous kind keeps an operation that `Advance` polls and `LoadImmediate`
 * finishes by taking its outcome.
 */
#include "host/resources/requests/BundleRequest.h"

#include "host/resources/PResourceManager.h"

namespace gamehost {

void BundleRequest::Unload() {
    if (const auto bundle = Bundle()) bundle->Unload(true);
    asset = nullptr;
    m_state = LoadState::Unload;
}

void BundleRequestSync::Load() {
    Finish(PResourceManager::LoadAssetBundleSync(PResourceManager::GetBundlePath(Name)),
           "{0} LoadFromFile failed");
}

float BundleRequestAsync::Progress() const {
    if (IsDone()) return 1;
    return m_handler ? m_handler->Progress() : 0;
}

void BundleRequestAsync::Load() {
    // A repeated call keeps the operation it has, so the bundle is not opened twice.
    if (m_handler) return;
    m_handler = PResourceManager::LoadAssetBundleAsync(PResourceManager::GetBundlePath(Name));
    if (!m_handler) return Fail(Format("BundleRequestAsync:{0} handle is null.", Name));
    m_state = LoadState::LoadAsset;
}

void BundleRequestAsync::Advance() {
    if (m_handler && m_handler->IsDone()) Finish(m_handler->Outcome(), "unable to load assetBundle:{0}");
}

void BundleRequestAsync::LoadImmediate() {
    if (m_handler && !IsDone()) Finish(m_handler->Outcome(), "BundleRequestAsync failed to load assetBundle:{0}");
}

void BundleRequestAsync::Unload() {
    // An open that still runs would otherwise end later, and leave a bundle that nobody closes.
    LoadImmediate();
    // Must follow `LoadImmediate`, which needs the operation to store the bundle that the base
    // class then closes.
    m_handler.reset();
    BundleRequest::Unload();
}

}  // namespace gamehost
