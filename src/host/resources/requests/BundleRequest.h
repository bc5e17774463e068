#pragma once

#include "engine/assets/AssetBundle.h"
#include "host/resources/requests/Request.h"

namespace gamehost {

/// The request of one bundle. Unloading it destroys every asset that was loaded from the bundle.
class BundleRequest : public Request {
public:
    Handle<AssetBundle> Bundle() const { return asset.As<AssetBundle>(); }
    void SetBundle(Handle<AssetBundle> bundle) { asset = std::move(bundle); }

    void Unload() override;

    /// For scripts; the host goes by `Name`.
    OptionalText BundleName;
};

class BundleRequestSync final : public BundleRequest {
public:
    void Load() override;
};

class BundleRequestAsync final : public BundleRequest {
public:
    float Progress() const override;
    void Load() override;
    void LoadImmediate() override;
    void Unload() override;

private:
    void Advance() override;

    std::shared_ptr<AssetOperation> m_handler;
};

}  // namespace gamehost
