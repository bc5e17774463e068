#pragma once

#include "engine/render/Geometry.h"
#include "engine/skeleton/AnimationState.h"

namespace gamehost {

/// A place in the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Of(Vector2 position, float degrees, Vector2 scale);
    Affine2 operator*(const Affine2& inner) const;
    Vector2 Apply(Vector2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// Degrees counter-clockwise of the x axis.
    float Rotation() const;
};

/// The triangles of a skeleton, two a slot that shows a picture, in the slots' order. A run of slots with one
/// texture is one part.
struct SkeletonMesh {
    struct Part {
        Handle<Texture> texture;
        int firstIndex = 0;
        int indexCount = 0;
    };

    Geometry geometry;
    std::vector<Part> parts;

    void Clear();
};

/// Where a skeleton's bones are and what its slots show, at the moment of its animations. Main thread only.
class SkeletonPose {
public:
    explicit SkeletonPose(Handle<SkeletonData> data);

    /// The skeleton's own pose, then each track's animations over it.
    void Apply(const AnimationState& state);

    /// In the space of the skeleton's origin, before `scale`.
    const Affine2& BoneWorld(int bone) const { return m_world[bone]; }
    const Handle<Sprite>& SlotSprite(int slot) const { return m_sprites[slot]; }
    Color SlotColor(int slot) const { return m_colors[slot]; }

    /// Every length multiplied by `scale`, as a UI graphic's units or a renderer's world units ask.
    void BuildMesh(SkeletonMesh& mesh, float scale = 1) const;

private:
    struct Local {
        Vector2 position;
        float rotation;
        Vector2 scale;
    };

    Handle<SkeletonData> m_data;
    std::vector<Local> m_locals;
    std::vector<Affine2> m_world;
    std::vector<Handle<Sprite>> m_sprites;
    std::vector<Color> m_colors;
};

}  // namespace gamehost
