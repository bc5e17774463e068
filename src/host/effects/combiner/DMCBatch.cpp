/*
 * Ties each picture's hash to a cell of the atlas and its followers to quads of the mesh. An add
 * finds or creates the hash's record, has a new picture photographed, then hands the cell's
 * rectangle and the follower to the mesh. The frame pass prunes, evicts and lets the mesh rebuild
 * last. A cell is either in freePos or named by one record, and a hash in cacheHash still has its
 * record.
 */
#include "host/effects/combiner/DMCBatch.h"

#include <algorithm>

#include "host/effects/combiner/DMCManager.h"

namespace gamehost {

// Refused powers throw in the texture's constructor, which runs before the shift because members
// are initialised in the order the class declares them. Powers 6 and 10 give 16 cells a side, a
// cell width of 0.0625 and 256 cells.
DMCBatch::DMCBatch(int spriteSizePowerOf2, int atlasSizePowerOf2, int id, const std::string& layer)
    : SpriteSize(spriteSizePowerOf2),
      AtlasSize(atlasSizePowerOf2),
      ID(id),
      m_texture(std::make_shared<DMCTexture>(spriteSizePowerOf2, atlasSizePowerOf2)),
      spriteCountPerSide(1 << (atlasSizePowerOf2 - spriteSizePowerOf2)),
      uvInternal(1.0f / static_cast<float>(spriteCountPerSide)) {
    m_mesh = std::make_shared<DMCMesh>(m_texture->Texture(),
                                       Format("{0}_{1}_{2}", spriteSizePowerOf2, atlasSizePowerOf2, id), layer);
    maxSprite = spriteCountPerSide * spriteCountPerSide;
    for (int cell = 0; cell < maxSprite; ++cell) freePos.push_back(cell);
}

bool DMCBatch::AddElement(const std::string& Hash, const Handle<DMCObj>& followObj,
                          const Handle<SceneObject>& sourceObj, float size) {
    if (!followObj) throw Error("the follower of {0} is nil or destroyed", Hash);
    auto record = hashInfos.find(Hash);
    if (record == hashInfos.end()) {
        if (IsFull()) return false;
        if (!sourceObj) throw Error("the source of {0} is nil or destroyed", Hash);
        const int cell = freePos.front();
        freePos.pop_front();
        record = hashInfos.try_emplace(Hash, HashInfo{Hash, cell, {}}).first;
        m_texture->AddSpriteByObj(*sourceObj, cell, size);
    }
    // A revived hash must leave the orphan list, or the pass would skip it and could evict it
    // under a live follower.
    if (const auto orphan = std::ranges::find(cacheHash, Hash); orphan != cacheHash.end()) cacheHash.erase(orphan);

    const int cell = record->second.Pos;
    const auto [uv, isNew] = posUvs.try_emplace(cell);
    if (isNew) {
        // With 16 cells a side, cell 35 is row 2, column 3, so its rectangle is 0.1875, 0.125,
        // 0.25, 0.1875.
        const int row = cell / spriteCountPerSide;
        const float left = static_cast<float>(cell - row * spriteCountPerSide) * uvInternal;
        const float bottom = static_cast<float>(row) * uvInternal;
        uv->second = {left, bottom, left + uvInternal, bottom + uvInternal};
    }
    const Vector4 rect = uv->second;
    if (m_mesh) m_mesh->AddElement(followObj, rect.x, rect.y, rect.z, rect.w);
    record->second.Objs.push_back(followObj);
    return true;
}

void DMCBatch::Update() {
    for (auto& [hash, info] : hashInfos) {
        // A hash that waits already must not be queued twice.
        if (std::ranges::find(cacheHash, hash) != cacheHash.end()) continue;
        std::erase_if(info.Objs, [](const Handle<DMCObj>& follower) { return !follower; });
        if (info.Objs.empty()) cacheHash.push_back(hash);
    }
    // Up to a row of orphaned pictures stays, ready to be revived.
    while (std::ssize(cacheHash) > spriteCountPerSide) {
        const std::string hash = std::move(cacheHash.front());
        cacheHash.pop_front();
        if (const auto record = hashInfos.find(hash); record != hashInfos.end()) {
            freePos.push_back(record->second.Pos);
            hashInfos.erase(record);
        }
        // Otherwise the menu would go on sending followers of this hash here, where its record is
        // gone.
        DMCManager::ForgetHash(hash, *this);
    }
    if (m_mesh) m_mesh->UpdateMesh();
}

Handle<SceneObject> DMCBatch::GetMeshObj() const {
    return m_mesh ? m_mesh->GetMeshObj() : nullptr;
}

}  // namespace gamehost
