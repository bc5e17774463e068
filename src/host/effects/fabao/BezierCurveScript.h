#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"

namespace gamehost {

/// Draws a path of cubic Bézier curves through the world positions of its objects, in blue lines below its own
/// object. The lines are kept from frame to frame, and only the points of the path are joined.
class BezierCurveScript : public Behaviour {
public:
    struct BezierPath {
        /// The most points that `pointCount` gives, since every join becomes a line object of its own.
        static constexpr int kMaxPointCount = 4096;

        std::vector<Vector3> pathPoints;
        int segments = 0;
        int pointCount = 100;

        /// Curves through groups of four points, the last of each the first of the next, `pointCount` samples in
        /// all; nothing for three or fewer. The very first point comes twice.
        void Build(std::span<const Vector3> points);

        void Describe(Fields& fields) { fields("pointCount", pointCount); }
    };

    /// The running number of the line objects.
    int canvasIndex = 0;
    Handle<Shader> shader;
    BezierPath path;
    /// The control points.
    std::vector<Handle<SceneObject>> objects;

    void Describe(Fields& fields) override;
    void OnFrame() override { Draw(); }

protected:
    void OnStart() override { Draw(); }

private:
    void Draw();
    LineRenderer& LineAt(std::size_t index);

    Handle<Material> m_material;
    std::vector<Handle<LineRenderer>> m_lines;
};

}  // namespace gamehost
