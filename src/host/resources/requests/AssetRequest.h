#pragma once

#include "host/resources/requests/BundleRequest.h"

namespace gamehost {

/// The request of one asset path. Until it is unloaded it owns a reference to its bundle and to each bundle that
/// this one needs; the asset itself goes with its bundle.
class AssetRequest : public Request {
public:
    /// The asset's own bundle comes first.
    explicit AssetRequest(std::vector<std::string> bundleNames) : m_bundleNames(std::move(bundleNames)) {}

    virtual bool IsAsync() const { return false; }
    void Unload() override;

protected:
    const std::string& BundleName() const { return m_bundleNames.front(); }
    /// Empty when the asset's own bundle is not open.
    Handle<AssetBundle> Bundle() const;
    void RequestBundles(std::shared_ptr<BundleRequest> (*load)(const std::string&));

    /// In the order of the names.
    std::vector<std::shared_ptr<BundleRequest>> m_bundleReqs;

private:
    std::vector<std::string> m_bundleNames;
};

class AssetRequestSync final : public AssetRequest {
public:
    using AssetRequest::AssetRequest;

    void Load() override;
};

class AssetRequestAsync final : public AssetRequest {
public:
    using AssetRequest::AssetRequest;

    bool IsAsync() const override { return true; }
    float Progress() const override;
    void Load() override;
    void LoadImmediate() override;
    void Unload() override;

private:
    void Advance() override;
    void StartOnceBundlesAreOpen(bool hurry);

    std::shared_ptr<AssetOperation> m_handler;
};

}  // namespace gamehost
