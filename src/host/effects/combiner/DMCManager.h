#pragma once

#include "host/effects/combiner/DMCBatch.h"

namespace gamehost {

/// Draws many small pictures that follow scene objects with one mesh and one material a batch. Scripts name a
/// picture by a text, its hash: the first follower of a hash has its source object photographed once into a cell
/// of an atlas, and every follower then shows that cell as a quad on its transform. It lives on "DMC_Root",
/// made at first use; scene loads take it like any other object. Main thread only.
class DMCManager final : public Behaviour {
public:
    using BatchList = std::vector<std::shared_ptr<DMCBatch>>;

    /// Batches by the key of their sizes; each list in the order of creation. Shared, so that scripts hold the
    /// lists themselves.
    InsertionMap<std::string, std::shared_ptr<BatchList>> Batches;
    /// The batch that holds each known hash.
    InsertionMap<std::string, std::shared_ptr<DMCBatch>> HashMenu;

    /// Makes "DMC_Root" when there is no manager.
    static Handle<DMCManager> Instance();

    /// Powers of two: the picture's from 4 to 9, the atlas's from the picture's + 2 to 11. Refused powers log an
    /// error and add nothing; a missing follower, or source of a new hash, throws before anything changes.
    void AddElementByObj(const std::string& Hash, const Handle<SceneObject>& followObj,
                         const Handle<SceneObject>& sourceObj, int spriteSizePowerOf2, int atlasSizePowerOf2,
                         float camSize, const std::string& layer);
    /// Another follower of a picture that is held already; an unknown hash logs an error, after the follower got
    /// its marker.
    void AddElementByHash(const std::string& Hash, const Handle<SceneObject>& followObj);
    bool GetHashExist(const std::string& Hash) const { return HashMenu.contains(Hash); }
    /// Empty, with an error, for an unknown hash.
    Handle<SceneObject> GetMeshObjByHash(const std::string& Hash) const;
    /// Forgets the hash here only; its batch keeps the cell.
    void ReleaseHash(const std::string& Hash) { HashMenu.erase(Hash); }
    /// Accepted and ignored.
    void AddElementByTexture(const std::string& Hash, const Handle<Texture>& texture);

    /// For a batch that evicts a hash: the menu forgets it while it still names that batch.
    static void ForgetHash(const std::string& hash, const DMCBatch& batch);

    void OnLateFrame() override;

private:
    void OnCreate() override { s_instance = this; }

    /// Weak: a scene load takes the manager, and the next use makes another.
    static inline Handle<DMCManager> s_instance;
};

}  // namespace gamehost
