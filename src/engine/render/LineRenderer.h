#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Strip.h"

namespace gamehost {

/// Draws a band through its points, in its object's space or in the world's, flat in the plane of that space's x
/// and y axes. Its width and colour run from the first point's to the last point's, and its texture stretches once
/// along its whole length.
class LineRenderer final : public Renderer {
public:
    const std::vector<Vector3>& Positions() const { return m_positions; }
    void SetPositions(std::vector<Vector3> positions);
    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    /// New points are at the origin; a count below 0 or above 100,000 is an error.
    void SetPositionCount(int count);
    /// An index outside the points is an error.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    /// Whether the points are in the world rather than in the object's space.
    bool UseWorldSpace() const { return m_worldSpace; }
    void SetUseWorldSpace(bool world) { m_worldSpace = world; }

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
    bool m_worldSpace = false;
    Geometry m_geometry;
    /// Kept, so that a line that changes each frame allocates nothing.
    std::vector<StripPoint> m_points;
    bool m_stale = true;
};

}  // namespace gamehost
