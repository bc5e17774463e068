/*
 * Draws a chain of cubic curves through the scene as many short straight lines. Draw gathers the
 * positions of the live objects as control points, lets the path sample them, and joins each pair
 * of neighbouring samples with a line renderer of its own. LineAt keeps those renderers for reuse,
 * so a repeated Draw creates only what is lacking and switches off the surplus.
 */
#include "host/effects/fabao/BezierCurveScript.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace gamehost {
namespace {

// The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

void BezierCurveScript::BezierPath::Build(std::span<const Vector3> points) {
    pathPoints.clear();
    const int count = static_cast<int>(points.size());
    segments = count / 3;
    // One curve takes four points. Returning here leaves the path empty and keeps a segment count
    // of 0 out of the division below.
    if (count <= 3) return;
    const int samples = std::min(pointCount, kMaxPointCount) / segments;
    // Each curve starts on the last point of the one before, so seven points make two. With a
    // pointCount of 20, if the cap allows it, each gets 10 samples, and the separate start point
    // makes 21.
    for (int start = 0; start < count - 3; start += 3) {
        const auto* p = &points[start];
        if (start == 0) pathPoints.push_back(Bezier(p[0], p[1], p[2], p[3], 0));
        for (int i = 0; i < samples; ++i)
            pathPoints.push_back(
                Bezier(p[0], p[1], p[2], p[3], static_cast<float>(i) / static_cast<float>(samples)));
    }
}

void BezierCurveScript::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("shader", shader);
    fields("path", path);
    fields("objects", objects);
}

LineRenderer& BezierCurveScript::LineAt(std::size_t index) {
    // Runs until the index holds a live renderer: a destroyed one is replaced in its place, a
    // lacking one is appended.
    while (m_lines.size() <= index || !m_lines[index]) {
        const auto object = SceneObject::New(Format("canvas{0}", canvasIndex++), &Owner());
        const auto line = object->AddComponent<LineRenderer>();
        if (!m_material) {
            m_material = Asset::New<Material>(shader ? shader : Shader::Find("Sprites/Default"));
            m_material->SetColor("_Color", {0, 0, 1, 1});
        }
        line->SetSharedMaterial(m_material);
        line->SetWidths(0.25f, 0.25f);
        if (index < m_lines.size()) {
            m_lines[index] = line;
        } else {
            m_lines.push_back(line);
        }
    }
    m_lines[index]->Owner().SetActive(true);
    return *m_lines[index];
}

void BezierCurveScript::Draw() {
    std::vector<Vector3> points;
    for (const auto& object : objects)
        if (object) points.push_back(object->GetTransform().Position());
    path.Build(points);

    // The points 0 to pointCount - 1, or all of them when the path has fewer.
    const std::size_t joined =
        std::min(path.pathPoints.size(), static_cast<std::size_t>(std::max(path.pointCount, 0)));
    // Twenty points give 19 joins; 0 is handled apart because the unsigned subtraction would wrap.
    const std::size_t joins = joined == 0 ? 0 : joined - 1;
    for (std::size_t i = 0; i < joins; ++i) {
        LineRenderer& line = LineAt(i);
        const Transform& space = line.GetTransform();
        // The samples are world positions, so they are brought into the line object's own space.
        line.SetPositions({space.InverseTransformPoint(path.pathPoints[i]),
                           space.InverseTransformPoint(path.pathPoints[i + 1])});
    }
    // Surplus lines are only switched off; LineAt switches them on again when the path grows.
    for (std::size_t i = joins; i < m_lines.size(); ++i)
        if (m_lines[i]) m_lines[i]->Owner().SetActive(false);
}

}  // namespace gamehost
