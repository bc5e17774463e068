#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonInstance.h"

namespace gamehost {

/// Shows an animated skeleton in the scene, a unit of the skeleton to a unit of the world, from the object's
/// origin. It advances with the game time while it runs. The slots are drawn with the texture of the first that
/// shows a picture: a skeleton's pictures share an atlas.
class SkeletonRenderer final : public Renderer {
public:
    using SkeletonRendererDelegate = Callback<struct SkeletonRendererKind, void(Handle<SkeletonRenderer>)>;

    /// After each mesh is made.
    SkeletonRendererDelegate OnMeshBuilt;

    const Handle<SkeletonData>& GetSkeleton() const { return m_settings.skeleton; }
    /// Starts again from the skeleton's own pose.
    void SetSkeleton(Handle<SkeletonData> skeleton);
    /// Null without a skeleton.
    const std::shared_ptr<AnimationState>& GetAnimationState() const { return m_instance.State(); }
    SkeletonInstance& Instance() { return m_instance; }
    float TimeScale() const { return m_settings.timeScale; }
    void SetTimeScale(float scale) { m_settings.timeScale = scale; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnFrame() override;

private:
    void Shape(DrawItem& item, const Camera* camera) override;

    SkeletonSettings m_settings;
    SkeletonInstance m_instance;
    SkeletonMesh m_mesh;
};

}  // namespace gamehost
