#pragma once

#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonInstance.h"

namespace gamehost {

/// What every face of a skeleton has, whatever component it is: `Base` is that component, `Self` the face.
template <class Base, class Self>
class SkeletonFace : public Base {
public:
    using SkeletonRendererDelegate = Callback<SkeletonFace, void(Handle<Self>)>;

    /// After each mesh is made.
    SkeletonRendererDelegate OnMeshBuilt;

    const Handle<SkeletonData>& GetSkeleton() const { return m_settings.skeleton; }
    /// Starts again from the skeleton's own pose, playing the animation that the template names.
    void SetSkeleton(Handle<SkeletonData> skeleton) {
        m_settings.skeleton = std::move(skeleton);
        m_instance.SetData(m_settings.skeleton);
        m_instance.PlayFirst(m_settings.animationName, m_settings.loop);
        OnSkeletonChanged();
    }
    /// Null without a skeleton.
    const std::shared_ptr<AnimationState>& GetAnimationState() const { return m_instance.State(); }
    SkeletonInstance& Instance() { return m_instance; }
    const SkeletonInstance& Instance() const { return m_instance; }
    float TimeScale() const { return m_settings.timeScale; }
    void SetTimeScale(float scale) { m_settings.timeScale = scale; }

    void Describe(Fields& fields) override {
        Base::Describe(fields);
        m_settings.Describe(fields);
    }
    void OnFieldsChanged() override {
        Base::OnFieldsChanged();
        SetSkeleton(m_settings.skeleton);
    }

protected:
    /// Advances the animations by the game time; false without a skeleton.
    bool Advance() { return m_instance.Step(Time::Delta() * m_settings.timeScale, *this); }
    void BuildMesh(SkeletonMesh& mesh) {
        m_instance.BuildMesh(mesh, 1, *this);
        OnMeshBuilt(Handle<Self>(static_cast<Self*>(this)));
    }
    virtual void OnSkeletonChanged() {}

private:
    friend Self;
    SkeletonFace() = default;

    SkeletonSettings m_settings;
    SkeletonInstance m_instance;
};

}  // namespace gamehost
