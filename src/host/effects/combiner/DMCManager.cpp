/*
 * Routes each follower to the batch that holds its picture and opens a new batch when none of the
 * right sizes has room. HashMenu answers for known hashes, Batches is searched for new ones, and
 * the batch then does the photographing and placing. OnLateFrame updates the batches, and a batch
 * that evicts a hash calls back through ForgetHash so that the menu drops it too.
 */
#include "host/effects/combiner/DMCManager.h"

#include "engine/core/EngineLog.h"

namespace gamehost {
namespace {

/// Pairs of powers may share a number, so a list may hold batches of several sizes.
std::string SizeClassKey(const SceneObject& manager, int spriteSizePowerOf2, int atlasSizePowerOf2) {
    // Powers 4 and 11 give 4 << 15 and powers 8 and 10 give 8 << 14, both 131072, which is why the
    // search for a batch compares the sizes again.
    return Format("{0}_{1}", manager.Tag,
                  static_cast<std::int64_t>(spriteSizePowerOf2) << (atlasSizePowerOf2 + 4));
}

}  // namespace

Handle<DMCManager> DMCManager::Instance() {
    // The result is not needed here, as OnCreate records the new component in s_instance.
    if (!s_instance) SceneObject::New("DMC_Root")->AddComponent<DMCManager>();
    return s_instance;
}

void DMCManager::AddElementByObj(const std::string& Hash, const Handle<SceneObject>& followObj,
                                 const Handle<SceneObject>& sourceObj, int spriteSizePowerOf2,
                                 int atlasSizePowerOf2, float camSize, const std::string& layer) {
    if (!followObj) throw Error("the follower of {0} is nil or destroyed", Hash);
    std::shared_ptr<DMCBatch> batch;
    // For a known hash the sizes and the layer are not looked at; the picture stays in the batch
    // that has it.
    if (const auto known = HashMenu.find(Hash); known != HashMenu.end() && known->second) {
        batch = known->second;
    } else {
        if (!sourceObj) throw Error("the source of {0} is nil or destroyed", Hash);
        if (const auto refusal = DMCTexture::RefusedPowers(spriteSizePowerOf2, atlasSizePowerOf2))
            return EngineLog::Error(*refusal);

        auto& kept = Batches[SizeClassKey(Owner(), spriteSizePowerOf2, atlasSizePowerOf2)];
        // A script may have put nil in the place of a list.
        if (!kept) kept = std::make_shared<BatchList>();
        BatchList& list = *kept;
        const auto fits = [&](const std::shared_ptr<DMCBatch>& candidate) {
            return candidate && !candidate->IsFull() && candidate->SpriteSize == spriteSizePowerOf2 &&
                   candidate->AtlasSize == atlasSizePowerOf2;
        };
        // Searched from the newest batch back; an older one qualifies again once an eviction has
        // freed a cell.
        if (const auto found = std::ranges::find_if(list.rbegin(), list.rend(), fits); found != list.rend()) {
            batch = *found;
        } else {
            batch = std::make_shared<DMCBatch>(spriteSizePowerOf2, atlasSizePowerOf2,
                                               static_cast<int>(Batches.size()), layer);
            list.push_back(batch);
        }
        HashMenu.insert_or_assign(Hash, batch);
    }
    batch->AddElement(Hash, followObj->AddComponent<DMCObj>(), sourceObj, camSize);
}

void DMCManager::AddElementByHash(const std::string& Hash, const Handle<SceneObject>& followObj) {
    if (!followObj) throw Error("the follower of {0} is nil or destroyed", Hash);
    const auto marker = followObj->AddComponent<DMCObj>();
    const auto known = HashMenu.find(Hash);
    if (known == HashMenu.end() || !known->second) return EngineLog::Error("dmc can't find hash : {0}", Hash);
    // The batch reads source and size only to photograph a new hash, so a held one does without
    // them.
    known->second->AddElement(Hash, marker, nullptr, 0);
}

Handle<SceneObject> DMCManager::GetMeshObjByHash(const std::string& Hash) const {
    const auto known = HashMenu.find(Hash);
    if (known == HashMenu.end() || !known->second) {
        EngineLog::Error("GetMeshObjByHash : dmc can't find hash : {0}", Hash);
        return nullptr;
    }
    return known->second->GetMeshObj();
}

void DMCManager::AddElementByTexture(const std::string& /*Hash*/, const Handle<Texture>& /*texture*/) {}

// The batch is compared because a hash dropped by ReleaseHash may since have been photographed
// into another batch, and a late eviction by the old one must not remove that entry. Using
// s_instance directly keeps an eviction from making a manager.
void DMCManager::ForgetHash(const std::string& hash, const DMCBatch& batch) {
    if (!s_instance) return;
    const auto known = s_instance->HashMenu.find(hash);
    if (known != s_instance->HashMenu.end() && known->second.get() == &batch) s_instance->HashMenu.erase(known);
}

void DMCManager::OnLateFrame() {
    // Evictions during this walk erase from HashMenu, not from Batches, so the iteration stays
    // valid.
    for (const auto& [key, list] : Batches)
        if (list)
            for (const auto& batch : *list)
                if (batch) batch->Update();
}

}  // namespace gamehost
