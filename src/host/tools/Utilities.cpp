#include "host/tools/Utilities.h"

#include <map>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace gamehost {
namespace {

constexpr int kArcPoints = 60;

/// What each registered class that can be made is an instance of, learnt from one made object.
bool IsDerived(const ObjectClass& candidate, const ObjectClass& base) {
    static std::map<std::pair<const ObjectClass*, const ObjectClass*>, bool> known;
    const auto [entry, added] = known.try_emplace({&candidate, &base}, false);
    if (added && candidate.make) {
        const std::unique_ptr<Object> object(candidate.make());
        entry->second = base.includes(*object);
    }
    return entry->second;
}

/// Two vertices a point, whose places the shader makes from their indices; the band between them in triangles.
const Handle<Mesh>& ArcMesh() {
    static const Handle<Mesh> mesh = [] {
        auto made = Asset::New<Mesh>();
        made->SetName("WireArc");
        made->SetVertices(std::vector<Vector3>(2 * kArcPoints));
        std::vector<int> triangles;
        for (int point = 0; point + 1 < kArcPoints; ++point) {
            const int first = 2 * point;
            triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        }
        made->SetTriangles(triangles);
        return made;
    }();
    return mesh;
}

}  // namespace

std::vector<const ObjectClass*> Utilities::GetAllTypesDerivedFrom(const ObjectClass& type) {
    std::vector<const ObjectClass*> derived;
    for (const ObjectClass* candidate : GetAllAssemblyTypes())
        if (candidate != &type && IsDerived(*candidate, type)) derived.push_back(candidate);
    return derived;
}

void Utilities::DrawWireArc(Vector3 center, Vector3 normal, Vector3 from, float angle, float radius, Color color) {
    static Handle<Material> s_DrawLineMaterial;
    const auto target = RenderTexture::Active();
    if (!target) return;
    if (!s_DrawLineMaterial) s_DrawLineMaterial = Asset::New<Material>(Shader::Find("Hidden/DrawLine"));
    s_DrawLineMaterial->SetVector("_CenterRadius", {center, radius});
    s_DrawLineMaterial->SetVector("_NormalAngle", {normal, angle * 0.017453292f});
    s_DrawLineMaterial->SetVector("_FromCount", {from, kArcPoints});
    s_DrawLineMaterial->SetColor("_Color", color);
    Painter painter(*target);
    painter.Draw({.geometry = &ArcMesh()->GetGeometry(), .material = s_DrawLineMaterial.Get()});
}

}  // namespace gamehost
