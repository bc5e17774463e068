#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"

namespace gamehost {

/// Draws a band through its points, in its object's space, flat in the plane that the object faces. Its width and
/// colour run from the first point's to the last point's.
class LineRenderer final : public Renderer {
public:
    const std::vector<Vector3>& Positions() const { return m_positions; }
    void SetPositions(std::vector<Vector3> positions);
    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    void SetPosition(int index, Vector3 position);

    float StartWidth() const { return m_startWidth; }
    float EndWidth() const { return m_endWidth; }
    void SetWidths(float start, float end);
    Color StartColor() const { return m_startColor; }
    Color EndColor() const { return m_endColor; }
    void SetColors(Color start, Color end);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { m_stale = true; }

private:
    void Shape(DrawItem& item, const Camera* camera) override;
    void Rebuild();

    std::vector<Vector3> m_positions;
    float m_startWidth = 1;
    float m_endWidth = 1;
    Color m_startColor{1, 1, 1, 1};
    Color m_endColor{1, 1, 1, 1};
    Geometry m_geometry;
    bool m_stale = true;
};

}  // namespace gamehost
