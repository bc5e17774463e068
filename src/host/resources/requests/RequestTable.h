#pragma once

#include <map>

#include "host/resources/requests/AssetRequest.h"

namespace gamehost {

/// Whether there is an asset, and the asset.
using OnResourceLoaded = Callback<struct OnResourceLoadedKind, void(bool, Handle<Object>)>;

/// Owns the one request of each asset and of each bundle, polls those that run, calls back those who wait, and
/// unloads what nobody holds. A callback may do anything to it, `Clear` and `Tick` included.
class RequestTable {
public:
    /// Somebody who waits for an asset.
    struct Waiter {
        OnResourceLoaded callback;
        /// Whether the load's reference is given back when the turn comes, even if the callback is then skipped.
        bool borrows = false;
        /// Whether a request that is already done answers at the next tick instead of at once.
        bool delayIfLoaded = false;
    };

    std::shared_ptr<AssetRequest> FindAsset(const std::string& path) const;
    /// Keeps the request and starts it.
    void AddAsset(const std::shared_ptr<AssetRequest>& request);
    /// Adds a reference for the caller, and answers the waiter now or later.
    void Join(const std::shared_ptr<AssetRequest>& request, bool async, Waiter waiter);

    /// The caller owns one reference.
    std::shared_ptr<BundleRequest> LoadBundle(const std::string& name, bool async);

    /// Makes the copy a holder of every request that one of the objects holds. They are in the order of their
    /// addresses.
    void HoldLike(const Handle<Object>& copy, std::span<const Object* const> objects);

    /// Does nothing when a callback of the tick calls it.
    void Tick();
    /// Unloads every bundle and forgets every request and waiter.
    void Clear();

    /// A line for each asset, with its count and its holders.
    std::string Dump() const;

private:
    struct Delayed {
        std::string path;
        Waiter waiter;
    };

    // These stop as soon as the table has been cleared.
    void PollAssets();
    void AnswerWaiters(AssetRequest& request, const std::vector<Waiter>& waiters);
    void AnswerDelayed();
    void PollBundles();
    void Sweep();

    std::map<std::string, std::shared_ptr<AssetRequest>> m_assetMap;
    std::map<std::string, std::shared_ptr<BundleRequest>> m_bunldeMap;
    std::vector<std::shared_ptr<AssetRequest>> m_loadingAssets;
    std::vector<std::shared_ptr<BundleRequest>> m_loadingBundles;
    /// Has an entry, perhaps an empty one, for exactly the loading assets.
    std::map<const AssetRequest*, std::vector<Waiter>> m_asset2Callback;
    std::vector<Delayed> m_delayed;

    double m_checkRefTime = 0;
    bool m_ticking = false;
    bool m_clearedInTick = false;
};

}  // namespace gamehost
