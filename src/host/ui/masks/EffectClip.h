#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Material;
class RectTransform;

/// Cuts the renderers at and below its object to a UI rectangle: their own materials get "_RectClip" 1 and
/// "_Area", the rectangle's minimum x, minimum y, maximum x and maximum y in world units. The scene object at
/// "Game/Canvas" gives the scale.
class EffectClip final : public Behaviour {
public:
    /// Takes effect at the next `ResetClipArea`.
    void SetRectTrans(const Handle<RectTransform>& trans) { m_rectTrans = trans; }
    /// Gathers the materials and works the area out again; nothing happens without a rectangle.
    void ResetClipArea();

    void Describe(Fields& fields) override;
    void OnStart() override { ResetClipArea(); }

private:
    Vector4 CalculateArea(Vector3 position, Vector2 pivot) const;

    Handle<RectTransform> m_rectTrans;
    std::vector<Handle<Material>> m_materialList;
    Handle<Transform> m_canvas;
    float m_halfWidth = 0;
    float m_halfHeight = 0;
    float m_canvasScale = 0;
};

}  // namespace gamehost
