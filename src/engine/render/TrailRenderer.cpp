/*
 * Remembers where the object has been and builds a band through those places. OnLateFrame drops
 * points that are too old and may add one; Shape rebuilds the geometry whenever it is called,
 * since ages and the object's place change with time. Points are stored oldest first, while the
 * band and GetPosition count from the newest.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "base/Error.h"
#include "engine/core/Time.h"
#include "engine/render/Strip.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace gamehost {

void TrailRenderer::Clear() {
    m_points.clear();
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) throw Error("{0} has no point {1}", *this, index);
    return m_points[m_points.size() - 1 - static_cast<std::size_t>(index)].position;
}

// Births never decrease along the list, so everything before the first fresh point is too old. A
// Time of 0 forgets them all.
void TrailRenderer::Forget(double now) {
    const auto fresh = std::ranges::find_if(m_points, [&](const Point& point) { return now - point.born < Time; });
    m_points.erase(m_points.begin(), fresh);
}

void TrailRenderer::OnLateFrame() {
    const double now = gamehost::Time::Now();
    // Comes before the check of Emitting, so that a trail that has stopped still fades away.
    Forget(now);
    if (!Emitting) return;
    const Vector3 here = GetTransform().Position();
    if (m_points.empty() || glm::distance(m_points.back().position, here) >= MinVertexDistance)
        m_points.push_back({here, now});
}

void TrailRenderer::Shape(DrawItem& item, const Camera*) {
    m_geometry.Clear();
    const double now = gamehost::Time::Now();
    std::vector<StripPoint>& points = m_strip;
    points.clear();
    const auto add = [&](Vector3 position, double born) {
        // With a Time of 5, a point born 2 seconds ago has the age 0.4, and a width going from 1
        // to 0 is 0.6 there.
        const float age = Time > 0 ? std::clamp(static_cast<float>((now - born) / Time), 0.0f, 1.0f) : 1;
        points.push_back({position, glm::mix(StartWidth, EndWidth, age), Color::Mix(StartColor, EndColor, age)});
    };
    // The head is added afresh each time, so the band reaches the object even between kept points.
    add(GetTransform().Position(), now);
    for (auto point = m_points.rbegin(); point != m_points.rend(); ++point) add(point->position, point->born);
    MeasureAlong(points);
    AppendStrip(m_geometry, points);
    item.geometry = &m_geometry;
    // The points are already in world space; the object's own matrix would move them twice.
    item.model = Matrix4(1);
}

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Time", Time);
    fields("MinVertexDistance", MinVertexDistance);
    fields("StartWidth", StartWidth);
    fields("EndWidth", EndWidth);
    fields("StartColor", StartColor);
    fields("EndColor", EndColor);
    fields("Emitting", Emitting);
}

}  // namespace gamehost
