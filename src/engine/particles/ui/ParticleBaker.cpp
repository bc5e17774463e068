/*
 * Copies the graphic's current geometry into a new mesh asset, which shares no arrays with the
 * graphic.
 */
#include "engine/particles/ui/ParticleBaker.h"

#include "engine/particles/ui/ParticleGraphic.h"

namespace gamehost {

Handle<Mesh> ParticleBaker::Bake(ParticleGraphic& graphic) {
    const Geometry& shown = graphic.CurrentMesh();
    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    // One pass fills all three arrays, so the same place in each belongs to the same vertex and
    // the indices carry over unchanged.
    for (const Vertex& vertex : shown.Vertices()) {
        positions.push_back(vertex.position);
        uv.push_back(vertex.uv);
        colors.push_back(vertex.color.ToColor());
    }
    const auto& indices = shown.Indices();
    const auto mesh = Asset::New<Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetUv(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles({indices.begin(), indices.end()});
    mesh->SetName(graphic.Owner().Name() + " (baked)");
    return mesh;
}

}  // namespace gamehost
