/*
 * Works out a UI rectangle's world bounds and writes them to the materials of the renderers below
 * the object. This happens at start and at each ResetClipArea, so a rectangle that moves or a
 * renderer that is added later needs another call.
 */
#include "host/ui/masks/EffectClip.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace gamehost {
namespace {

const Quaternion kQuarterTurn = AngleAxis(90, {0, 0, 1});

}  // namespace

void EffectClip::ResetClipArea() {
    if (!m_rectTrans) return;
    const auto canvas = SceneObject::Find("Game/Canvas");
    if (!canvas) return;
    m_canvas = &canvas->GetTransform();

    // Each renderer hands out copies of its own, so no shared material is touched.
    m_materialList.clear();
    for (const auto& renderer : Owner().GetComponents<Renderer>(SceneObject::Search::ActiveChildren))
        for (const auto& material : renderer->OwnMaterials()) m_materialList.push_back(material);

    const Rect& rect = m_rectTrans->GetRect();
    // Brings the rectangle's size into world units. The x scale serves both axes, so the canvas
    // must be scaled evenly.
    m_canvasScale = m_canvas->LocalScale().x;
    m_halfWidth = m_canvasScale * rect.width * 0.5f;
    m_halfHeight = m_canvasScale * rect.height * 0.5f;
    // After a quarter turn the rectangle's width runs along the world's y axis. Other angles keep
    // the halves as they are.
    if (glm::dot(m_rectTrans->Rotation(), kQuarterTurn) > 0.999999f) std::swap(m_halfWidth, m_halfHeight);

    const Vector4 area = CalculateArea(m_rectTrans->Position(), m_rectTrans->Pivot());
    for (const auto& material : m_materialList) {
        if (!material) continue;
        material->SetFloat("_RectClip", 1);
        material->SetVector("_Area", area);
    }
}

Vector4 EffectClip::CalculateArea(Vector3 position, Vector2 pivot) const {
    // Moves from the pivot to the middle. Pivot (0, 0) at (10, 10) with halves 4 and 2 gives
    // centre (14, 12) and area (10, 10, 18, 14).
    const Vector2 centre = Vector2(position) + (Vector2(0.5f) - pivot) * 2.0f * Vector2(m_halfWidth, m_halfHeight);
    return {centre.x - m_halfWidth, centre.y - m_halfHeight, centre.x + m_halfWidth, centre.y + m_halfHeight};
}

void EffectClip::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("m_rectTrans", m_rectTrans);
}

}  // namespace gamehost
