/*
 * Turns a list of points into a band of triangles, with width and colour blended along its length.
 * Setters that alter the band only mark it stale, and Shape rebuilds it when it is next to be
 * drawn, so several changes cost one rebuild.
 */
#include "engine/render/LineRenderer.h"

#include "base/Error.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

constexpr int kMaxPoints = 100'000;

}  // namespace

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    m_positions = std::move(positions);
    m_stale = true;
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0 || count > kMaxPoints) throw Error("{0} cannot have {1} points", *this, count);
    m_positions.resize(static_cast<std::size_t>(count));
    m_stale = true;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // The check for negatives must stay, as the index becomes unsigned in the access below.
    if (index < 0 || index >= PositionCount()) throw Error("{0} has no point {1}", *this, index);
    return m_positions[index];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) throw Error("{0} has no point {1}", *this, index);
    m_positions[index] = position;
    m_stale = true;
}

void LineRenderer::SetWidths(float start, float end) {
    m_startWidth = start;
    m_endWidth = end;
    m_stale = true;
}

void LineRenderer::SetColors(Color start, Color end) {
    m_startColor = start;
    m_endColor = end;
    m_stale = true;
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Positions", m_positions);
    fields("StartWidth", m_startWidth);
    fields("EndWidth", m_endWidth);
    fields("StartColor", m_startColor);
    fields("EndColor", m_endColor);
    fields("UseWorldSpace", m_worldSpace);
}

void LineRenderer::Rebuild() {
    m_geometry.Clear();
    std::vector<StripPoint>& points = m_points;
    points.resize(m_positions.size());
    // Assigns whole points, because the kept vector still holds values from the last rebuild.
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = {.position = m_positions[i]};
    MeasureAlong(points);
    for (StripPoint& point : points) {
        // MeasureAlong must have run, as `u` is the share of the way along. Widths 1 and 3 give
        // 1.5 at a `u` of 0.25.
        point.width = glm::mix(m_startWidth, m_endWidth, point.u);
        point.color = Color::Mix(m_startColor, m_endColor, point.u);
    }
    AppendStrip(m_geometry, points);
    m_stale = false;
}

void LineRenderer::Shape(DrawItem& item, const Camera*) {
    if (m_stale) Rebuild();
    item.geometry = &m_geometry;
    // World points need no placing. The band itself is the same in both spaces, so changing the
    // setting requires no rebuild.
    if (m_worldSpace) item.model = Matrix4(1);
}

}  // namespace gamehost
