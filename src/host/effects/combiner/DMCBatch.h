#pragma once

#include <deque>
#include <map>

#include "base/InsertionMap.h"
#include "host/effects/combiner/DMCMesh.h"
#include "host/effects/combiner/DMCTexture.h"

namespace gamehost {

/// One atlas and one mesh of the combiner, for one picture size and atlas size. Each hash holds a cell of the
/// atlas while it has followers; once it has none it waits in the orphan list to be revived without a new
/// photograph, and more orphans than a row of cells evict the oldest.
class DMCBatch {
public:
    /// Powers of two.
    int SpriteSize;
    int AtlasSize;
    int ID;
    /// Cells in the atlas.
    int maxSprite;

    /// Throws for powers that the combiner refuses.
    DMCBatch(int spriteSizePowerOf2, int atlasSizePowerOf2, int id, const std::string& layer);

    /// The first follower of a hash photographs `sourceObj` into a free cell; false, changing nothing, when the
    /// hash is new and no cell is free.
    bool AddElement(const std::string& Hash, const Handle<DMCObj>& followObj, const Handle<SceneObject>& sourceObj,
                    float size);
    bool IsFull() const { return freePos.empty(); }
    /// The pass of a frame: orphans, evictions, then the mesh.
    void Update();
    Handle<SceneObject> GetMeshObj() const;

private:
    struct HashInfo {
        std::string Hash;
        /// Its cell.
        int Pos;
        /// In the order of adding; the pass drops those destroyed.
        std::vector<Handle<DMCObj>> Objs;
    };

    std::shared_ptr<DMCMesh> m_mesh;
    std::shared_ptr<DMCTexture> m_texture;
    InsertionMap<std::string, HashInfo> hashInfos;
    /// Oldest first.
    std::deque<std::string> cacheHash;
    std::deque<int> freePos;
    /// Left, bottom, right, top.
    std::map<int, Vector4> posUvs;
    int spriteCountPerSide;
    float uvInternal;
};

}  // namespace gamehost
