/*
 * Shares loads through one map of assets and one of bundles. `Join` counts a reference and then
 * answers the waiter or queues it; `Tick` polls the running loads, answers those queued and sweeps
 * at intervals. Callbacks may come back into the table, so lists are taken out or copied before
 * they are walked, and `m_clearedInTick` stops the loops once `Clear` has run.
 */
#include "host/resources/requests/RequestTable.h"

#include "base/ScopeExit.h"
#include "engine/core/Application.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {
namespace {

void Answer(const RequestTable::Waiter& waiter, AssetRequest* request) {
    // A borrowed reference goes back before the callback, so it is returned even if the callback
    // throws.
    if (request && waiter.borrows) request->Release();
    const Handle<Object> asset = request ? request->asset : nullptr;
    waiter.callback(static_cast<bool>(asset), asset);
}

/// False when the callback threw.
bool AnswerGuarded(const RequestTable::Waiter& waiter, AssetRequest* request, std::string_view errorFormat,
                   const std::string& path) {
    try {
        Answer(waiter, request);
        return true;
    } catch (const std::exception& error) {
        Application::NoteUncaught(error);
        EngineLog::Error(errorFormat, path, error, StackTextOf(error));
        return false;
    }
}

/// Takes the requests that are done and unused out of the map, and only then unloads them.
template <class Kind>
void UnloadUnused(std::map<std::string, std::shared_ptr<Kind>>& requests, std::string_view logFormat) {
    // Unloading waits until the map is no longer being walked, since it runs code of the requests.
    std::vector<std::shared_ptr<Kind>> unused;
    std::erase_if(requests, [&](const auto& entry) {
        const bool goes = entry.second->IsDone() && entry.second->IsUnused();
        if (goes) unused.push_back(entry.second);
        return goes;
    });
    for (const auto& request : unused) {
        request->Unload();
        if (PResourceManager::DebugLog) EngineLog::Info(logFormat, request->Name);
    }
}

}  // namespace

std::shared_ptr<AssetRequest> RequestTable::FindAsset(const std::string& path) const {
    const auto request = m_assetMap.find(path);
    return request == m_assetMap.end() ? nullptr : request->second;
}

void RequestTable::AddAsset(const std::shared_ptr<AssetRequest>& request) {
    // Entered before `Load`, so a lookup made during the load already finds the request.
    m_assetMap[request->Name] = request;
    request->Load();
}

void RequestTable::Join(const std::shared_ptr<AssetRequest>& request, bool async, Waiter waiter) {
    request->Retain();
    if (!async) request->LoadImmediate();

    if (!request->IsDone()) {
        const auto [waiters, isNew] = m_asset2Callback.try_emplace(request.get());
        // Only the first waiter puts the request on the polling list; later ones just join its
        // entry.
        if (isNew) m_loadingAssets.push_back(request);
        waiters->second.push_back(std::move(waiter));
        return;
    }
    if (request->Error()) EngineLog::Error(*request->Error());
    // Keeps the path, not the request: the answer looks it up again, and a request no longer in
    // the map by then is answered with false and null.
    if (waiter.delayIfLoaded) return m_delayed.push_back({request->Name, std::move(waiter)});
    Answer(waiter, request.get());
}

std::shared_ptr<BundleRequest> RequestTable::LoadBundle(const std::string& name, bool async) {
    if (const auto known = m_bunldeMap.find(name); known != m_bunldeMap.end()) {
        auto request = known->second;
        request->Retain();
        if (!async) request->LoadImmediate();
        return request;
    }

    std::shared_ptr<BundleRequest> request = std::make_shared<BundleRequestSync>();
    if (async) request = std::make_shared<BundleRequestAsync>();
    request->Name = name;
    request->Retain();
    m_bunldeMap[name] = request;
    request->Load();
    if (!request->IsDone()) m_loadingBundles.push_back(request);
    if (PResourceManager::DebugLog) EngineLog::Info("Load assetbundle name: {0}, async:{1}", name, async);
    return request;
}

void RequestTable::Tick() {
    if (std::exchange(m_ticking, true)) return;
    const ScopeExit done([this] { m_ticking = false; });
    m_clearedInTick = false;

    // Assets go first, so a bundle that `PollBundles` finishes is noticed by its assets at the
    // next tick.
    PollAssets();
    PollBundles();
    AnswerDelayed();
    if (m_checkRefTime < Time::Now()) {
        m_checkRefTime = Time::Now() + PResourceManager::CheckRefInterval;
        Sweep();
    }
}

void RequestTable::PollAssets() {
    std::vector<std::shared_ptr<AssetRequest>> running;
    // Requests that callbacks add land in the fresh list. Those still running keep their entry in
    // `m_asset2Callback`, so joining them now does not list them twice.
    for (const auto& request : std::exchange(m_loadingAssets, {})) {
        if (request->Update()) {
            running.push_back(request);
        } else if (auto waiters = m_asset2Callback.extract(request.get())) {
            if (request->Error()) EngineLog::Error(*request->Error());
            AnswerWaiters(*request, waiters.mapped());
        }
        // Returning here keeps the requests in `running` from being put back into a cleared table.
        if (m_clearedInTick) return;
    }
    m_loadingAssets.insert(m_loadingAssets.begin(), running.begin(), running.end());
}

void RequestTable::AnswerWaiters(AssetRequest& request, const std::vector<Waiter>& waiters) {
    for (bool going = true; const Waiter& waiter : waiters) {
        if (going && !m_clearedInTick) {
            going = AnswerGuarded(waiter, &request, "资源【{0}】加载回调异常:\n {1} \n {2}", request.Name);
        } else if (waiter.borrows) {
            // Of three borrowing waiters, if the second throws, the first two have given their
            // references back in `Answer` and the third does so here.
            request.Release();
        }
    }
}

void RequestTable::PollBundles() {
    for (const auto& request : std::vector(m_loadingBundles)) request->Update();
    std::erase_if(m_loadingBundles, [](const auto& request) { return request->IsDone(); });
}

void RequestTable::AnswerDelayed() {
    if (m_clearedInTick) return;
    for (const auto& [path, waiter] : std::exchange(m_delayed, {})) {
        AnswerGuarded(waiter, FindAsset(path).get(), "资源【{0}】业务回调异常:\n {1} \n {2}", path);
        if (m_clearedInTick) return;
    }
}

void RequestTable::HoldLike(const Handle<Object>& copy, std::span<const Object* const> objects) {
    const auto hold = [&](const auto& requests) {
        for (const auto& [name, request] : requests)
            if (request->IsHeldByAny(objects)) request->Require(copy);
    };
    hold(m_assetMap);
    hold(m_bunldeMap);
}

void RequestTable::Sweep() {
    // Assets go before bundles: unloading an asset releases its bundles, so one that this leaves
    // unused goes in the same sweep.
    UnloadUnused(m_assetMap, "[资源加载]Unload unused asset:{0}");
    UnloadUnused(m_bunldeMap, "Unload unused bundle:{0}");
}

void RequestTable::Clear() {
    m_clearedInTick = true;
    m_assetMap.clear();
    m_loadingAssets.clear();
    m_loadingBundles.clear();
    m_asset2Callback.clear();
    m_delayed.clear();
    // Bundles are unloaded whatever their count, because the asset requests were dropped above
    // without giving their references back.
    for (const auto& [name, request] : std::exchange(m_bunldeMap, {})) request->Unload();
}

std::string RequestTable::Dump() const {
    std::string text;
    for (const auto& [path, request] : m_assetMap) text += Format("{0}, {1}\n", path, request->Dump());
    return text;
}

}  // namespace gamehost
