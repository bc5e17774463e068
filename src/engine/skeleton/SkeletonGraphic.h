#pragma once

#include "engine/skeleton/SkeletonInstance.h"
#include "engine/ui/Graphic.h"

namespace gamehost {

/// Shows an animated skeleton on a canvas, a unit of the skeleton to a unit of the canvas, from the rectangle's
/// pivot. It advances with the game time while it runs. The slots are drawn with the texture of the first that
/// shows a picture.
class SkeletonGraphic final : public Graphic {
public:
    using SkeletonRendererDelegate = Callback<struct SkeletonGraphicKind, void(Handle<SkeletonGraphic>)>;

    /// After each mesh is made.
    SkeletonRendererDelegate OnMeshBuilt;

    const Handle<SkeletonData>& GetSkeleton() const { return m_settings.skeleton; }
    void SetSkeleton(Handle<SkeletonData> skeleton);
    const std::shared_ptr<AnimationState>& GetAnimationState() const { return m_instance.State(); }
    SkeletonInstance& Instance() { return m_instance; }
    float TimeScale() const { return m_settings.timeScale; }
    void SetTimeScale(float scale) { m_settings.timeScale = scale; }

    Handle<Texture> MainTexture() const override;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnFrame() override;

protected:
    void PopulateMesh(Geometry& mesh) override;

private:
    SkeletonSettings m_settings;
    SkeletonInstance m_instance;
    SkeletonMesh m_mesh;
};

}  // namespace gamehost
