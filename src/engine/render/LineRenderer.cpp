#include "engine/render/LineRenderer.h"

#include "base/Error.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    m_positions = std::move(positions);
    m_stale = true;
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
}

void LineRenderer::Rebuild() {
    m_geometry.Clear();
    const auto count = m_positions.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Vector3 from = m_positions[i];
        const Vector3 to = m_positions[i + 1];
        const Vector3 along = to - from;
        if (glm::length(along) <= 1e-6f) continue;
        const Vector3 side = glm::normalize(glm::cross(along, Vector3(0, 0, 1)));
        const auto at = [&](std::size_t point) {
            return static_cast<float>(point) / static_cast<float>(count - 1);
        };
        const auto width = [&](float t) { return glm::mix(m_startWidth, m_endWidth, t) / 2; };
        const auto color = [&](float t) { return Color32::From(Color::Mix(m_startColor, m_endColor, t)); };
        const float a = at(i);
        const float b = at(i + 1);
        const std::array vertices = {
            Vertex{from + side * width(a), color(a), {0, 0}}, Vertex{from - side * width(a), color(a), {0, 1}},
            Vertex{to - side * width(b), color(b), {1, 1}}, Vertex{to + side * width(b), color(b), {1, 0}}};
        // Both faces, whichever way the band turns.
        constexpr std::uint32_t kIndices[] = {0, 1, 2, 2, 3, 0, 0, 3, 2, 2, 1, 0};
        m_geometry.Append(vertices, kIndices);
    }
    m_stale = false;
}

void LineRenderer::Shape(DrawItem& item, const Camera*) {
    if (m_stale) Rebuild();
    item.geometry = &m_geometry;
}

}  // namespace gamehost
