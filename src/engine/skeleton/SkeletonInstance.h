#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonPose.h"

namespace gamehost {

/// What the scene's and the canvas's face of a skeleton share: the file, its animation state, its pose and its
/// mesh, advanced by the face each frame. Main thread only.
class SkeletonInstance {
public:
    using UpdateBonesDelegate = Callback<struct UpdateBonesKind, void(Handle<Component>)>;

    /// Heard with the face around each posing: once the animations are applied to the bones, once every bone is
    /// placed, and once the mesh is made.
    UpdateBonesDelegate UpdateLocal;
    UpdateBonesDelegate UpdateWorld;
    UpdateBonesDelegate UpdateComplete;

    /// A new state and pose; none without a skeleton.
    void SetData(Handle<SkeletonData> data);
    const Handle<SkeletonData>& Data() const { return m_data; }
    const std::shared_ptr<AnimationState>& State() const { return m_state; }
    /// Null without a skeleton.
    const SkeletonPose* Pose() const { return m_pose.get(); }

    /// Plays the animation on track 0 if it is named and the skeleton has it.
    void PlayFirst(const std::string& animation, bool loop);
    /// Advances the state and poses the bones, telling the listeners; false without a skeleton. Once the skeleton
    /// is destroyed it lets go of the state and the pose, true that once, for the face to show nothing.
    bool Step(float seconds, Component& face);
    void BuildMesh(SkeletonMesh& mesh, float scale, Component& face);

private:
    Handle<SkeletonData> m_data;
    std::shared_ptr<AnimationState> m_state;
    std::unique_ptr<SkeletonPose> m_pose;
};

/// The fields that the two faces share in templates.
struct SkeletonSettings {
    Handle<SkeletonData> skeleton;
    /// Played on track 0 from the start; none when empty.
    std::string animationName;
    bool loop = true;
    /// Multiplies the frame time.
    float timeScale = 1;

    void Describe(Fields& fields);
};

}  // namespace gamehost
