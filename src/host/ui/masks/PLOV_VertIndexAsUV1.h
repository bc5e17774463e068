#pragma once

#include "engine/ui/GraphicModifier.h"

namespace gamehost {

/// Writes the corner of each vertex into the first two channels of its second texture coordinates: vertex i gets
/// (floor(i / 2), floor(i / 2) xor (i and 1)), so a quad's bottom left, top left, top right and bottom right get
/// (0, 0), (0, 1), (1, 1) and (1, 0), and later quads count on.
class PLOV_VertIndexAsUV1 final : public GraphicModifier {
public:
    void ModifyMesh(Geometry& mesh) override {
        auto& vertices = mesh.EditVertices();
        for (int i = 0; i < std::ssize(vertices); ++i) {
            const int half = i / 2;
            vertices[i].uv1.x = static_cast<float>(half);
            vertices[i].uv1.y = static_cast<float>(half ^ (i & 1));
        }
    }
};

}  // namespace gamehost
