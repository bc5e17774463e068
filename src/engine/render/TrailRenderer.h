#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Strip.h"

namespace gamehost {

/// Draws a band in the world behind its moving object, through where it was in the last `Time` seconds, flat in
/// the plane of the world's x and y axes. A point is kept each time the object has gone `MinVertexDistance` from
/// the last, after the frame steps; the band runs from the object's place now to the oldest point, with its width
/// and colour going from the start ones there to the end ones at `Time` seconds of age, and its texture stretched
/// once along it. Main thread only.
class TrailRenderer final : public Renderer {
public:
    /// Seconds that a point lives.
    float Time = 5;
    /// Units of the world.
    float MinVertexDistance = 0.1f;
    float StartWidth = 1;
    float EndWidth = 1;
    Color StartColor{1, 1, 1, 1};
    Color EndColor{1, 1, 1, 1};
    /// Whether it keeps new points; the old ones still age and go.
    bool Emitting = true;

    /// Forgets every point: the band starts again from where the object is.
    void Clear();
    /// The kept points, without the object's place now.
    int PositionCount() const { return static_cast<int>(m_points.size()); }
    /// From the newest, 0; an index outside the points is an error.
    Vector3 GetPosition(int index) const;

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

private:
    struct Point {
        Vector3 position{};
        double born = 0;
    };

    void Shape(DrawItem& item, const Camera* camera) override;
    void Forget(double now);

    /// The oldest first.
    std::vector<Point> m_points;
    /// Kept between frames, so that a frame allocates nothing once the trail has grown.
    std::vector<StripPoint> m_strip;
    Geometry m_geometry;
};

}  // namespace gamehost
