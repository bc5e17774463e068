#pragma once

#include <deque>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "host/effects/combiner/BetterList.h"
#include "host/effects/combiner/DMCObj.h"

namespace gamehost {

/// The one mesh of a combiner batch: a slot of four vertices for each follower, placed anew every frame from the
/// followers' transforms, and drawn by one renderer on the object "DMC_Mesh_" + name under the manager. Without
/// the shader "Unlit/Transparent" it logs an error and stays without material, mesh and object.
class DMCMesh {
public:
    /// Shared by every batch's material; found at the first mesh.
    static inline Handle<Shader> MeshRenderShader;

    /// For scripts; the combiner never sets it.
    Handle<Transform> Parent;
    std::string Name;

    /// `layer` is a render layer's name.
    DMCMesh(const Handle<Texture>& mainTexture, std::string name, const std::string& layer);

    /// Gives the follower a slot, a freed one first, textured with the rectangle (x0, y0)-(x1, y1).
    void AddElement(const Handle<DMCObj>& followObj, float x0, float y0, float x1, float y1);
    /// Frees the slots of destroyed followers, places the others' quads and hands the arrays to the mesh.
    void UpdateMesh();
    void HidePos(int pos);
    void SetMainTexture(const Handle<Texture>& texture);
    Handle<SceneObject> GetMeshObj() const;

private:
    struct Slot {
        Handle<DMCObj> follower;
        bool busy = false;
    };

    Handle<Material> m_mat;
    Handle<Mesh> m_Mesh;
    Handle<MeshFilter> mf;
    Handle<MeshRenderer> mr;
    BetterList<Vector3> mVerts;
    BetterList<Vector2> mUvs;
    BetterList<int> mIndices;
    std::deque<int> freePos;
    /// By slot number, for every slot made so far.
    std::vector<Slot> busyPosMenu;
    int curPosCount = 0;
};

}  // namespace gamehost
