#pragma once

#include "engine/render/Geometry.h"
#include "engine/scene/Handle.h"
#include "engine/ui/ClipArea.h"

namespace gamehost {

class DrawQueue;
class Material;
class Texture;

/// Joins meshes into as few draw calls as keep the picture the same: a mesh moves ahead to an earlier batch of its
/// kind when it overlaps nothing that it would pass, nor, when its shader has several passes, the batch itself.
/// The joined geometry is compact for as long as no mesh uses the channels beyond a compact vertex.
class CanvasBatches {
public:
    /// What the meshes of one draw call have in common.
    struct Kind {
        Handle<Material> material;
        Handle<Texture> texture;
        std::optional<ClipArea> clip;

        bool operator==(const Kind&) const = default;
    };

    void Clear();
    /// Over those added before. A mesh that its clip area hides altogether is left out.
    void Add(const Geometry& mesh, const Matrix4& toCanvas, Color tint, Kind kind);
    void Finish();

    void Submit(DrawQueue& queue, const Matrix4& canvasToWorld) const;

private:
    struct Batch {
        Kind kind;
        /// The box around its meshes; without end when one of them leaves the canvas's plane.
        Rect bounds;
        std::vector<std::uint32_t> indices;
    };

    Batch& BatchFor(Kind kind, const Rect& bounds);

    Geometry m_geometry;
    std::vector<Batch> m_batches;
};

}  // namespace gamehost
