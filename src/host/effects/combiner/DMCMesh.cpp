/*
 * Keeps a quad for each follower in flat arrays and recomputes the corners every frame. AddElement
 * assigns a slot and writes its texture rectangle and, for a new slot, its indices; the corners
 * get their places in the next UpdateMesh. Slot n owns vertices 4n to 4n + 3 and indices 6n to 6n
 * + 5 for good, so slots are reused and the arrays are never shortened.
 */
#include "host/effects/combiner/DMCMesh.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "host/effects/combiner/DMCManager.h"

namespace gamehost {
namespace {

/// Hidden quads are parked far below anything a camera shows.
constexpr Vector3 kHidden{0, -10000, 0};
/// In the follower's own space: left down, right down, left up, right up.
constexpr Vector4 kCorners[] = {{-1, -1, 0, 1}, {1, -1, 0, 1}, {-1, 1, 0, 1}, {1, 1, 0, 1}};

}  // namespace

DMCMesh::DMCMesh(const Handle<Texture>& mainTexture, std::string name, const std::string& layer)
    : Name(std::move(name)) {
    // The handle stays empty after a failed search, so the next mesh searches again.
    if (!MeshRenderShader) MeshRenderShader = Shader::Find("Unlit/Transparent");
    if (!MeshRenderShader) {
        EngineLog::Error("can't find DMCShader");
        return;
    }
    EngineLog::Info("CreateDMCMesh, Shader : {0}", MeshRenderShader->Name());

    m_mat = Asset::New<Material>(MeshRenderShader);
    m_mat->SetMainTexture(mainTexture);
    m_Mesh = Asset::New<Mesh>();
    m_Mesh->SetName("dmcMesh_" + Name);

    const auto object = SceneObject::New("DMC_Mesh_" + Name);
    object->SetParent(&DMCManager::Instance()->Owner());
    mf = object->AddComponent<MeshFilter>();
    mf->Mesh = m_Mesh;
    mr = object->AddComponent<MeshRenderer>();
    mr->SetSharedMaterial(m_mat);
    object->SetLayer(Layers::NameToLayer(layer));
}

void DMCMesh::AddElement(const Handle<DMCObj>& followObj, float x0, float y0, float x1, float y1) {
    if (!followObj) throw Error("a combined picture needs a live follower");
    const Vector2 uvs[] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    int slot = 0;
    if (!freePos.empty()) {
        slot = freePos.front();
        freePos.pop_front();
        // The slot's indices still point at its own four vertices, so only the texture rectangle
        // has to change.
        for (int corner = 0; corner < 4; ++corner) mUvs[4 * slot + corner] = uvs[corner];
    } else {
        slot = curPosCount++;
        for (const Vector2 uv : uvs) {
            mVerts.Add({});
            mUvs.Add(uv);
        }
        // Every slot that the vertex array can hold has its indices' place; those of slots not made yet are 0.
        mIndices.PreAllocate(6 * (mVerts.Capacity() / 4));
        const int first = 4 * slot;
        // Two triangles, both clockwise with x to the right and y up: slot 2 starts at vertex 8
        // and gets 8, 10, 9 and 9, 10, 11.
        const int indices[] = {first, first + 2, first + 1, first + 1, first + 2, first + 3};
        for (int i = 0; i < 6; ++i) mIndices[6 * slot + i] = indices[i];
        mIndices.size = 6 * curPosCount;
        // Keeps one entry for each slot, which the assignment below relies on.
        busyPosMenu.emplace_back();
    }
    busyPosMenu[slot] = {followObj, true};
}

void DMCMesh::UpdateMesh() {
    for (int pos = 0; pos < curPosCount; ++pos) {
        Slot& slot = busyPosMenu[pos];
        // Clearing the busy flag makes a slot enter freePos just once; queued every frame, it
        // would be handed to several followers.
        if (slot.busy && !slot.follower) {
            slot = {};
            freePos.push_back(pos);
        }
        // The busy test comes first because a freed slot has no follower to ask. A follower that
        // is merely hidden keeps its slot.
        if (!slot.busy || !slot.follower->IsEnabled() || !slot.follower->Owner().IsActiveSelf()) {
            HidePos(pos);
            continue;
        }
        // The corners have a w of 1, so the matrix moves them as points; at scale 1 the quad is 2
        // units wide.
        const Matrix4& toWorld = slot.follower->GetTransform().LocalToWorld();
        for (int corner = 0; corner < 4; ++corner) mVerts[4 * pos + corner] = Vector3(toWorld * kCorners[corner]);
    }
    if (m_Mesh) m_Mesh->Assign(mVerts.Span(), mUvs.Span(), mIndices.Span());
}

// All four corners meet in one point, so the quad has no area either.
void DMCMesh::HidePos(int pos) {
    for (int corner = 0; corner < 4; ++corner) mVerts[4 * pos + corner] = kHidden;
}

void DMCMesh::SetMainTexture(const Handle<Texture>& texture) {
    if (m_mat) m_mat->SetMainTexture(texture);
}

Handle<SceneObject> DMCMesh::GetMeshObj() const {
    return mr ? Handle<SceneObject>(mr->Owner()) : nullptr;
}

}  // namespace gamehost
