#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/skeleton/SkeletonInstance.h"

namespace gamehost {

/// Tells where the bones of its object's skeleton are, in the scene's or the canvas's renderer, and keeps objects
/// on them after each frame.
class SkeletonUtility : public Behaviour {
public:
    /// In the world; the object's own position without a skeleton. Throws for a bone that the skeleton lacks.
    Vector3 BoneWorldPosition(const std::string& bone) const;
    /// Places the object where the bone is after each frame, until it is followed with an empty name. Throws for a
    /// bone that the skeleton lacks; one that a later skeleton lacks leaves the object where it is.
    void Follow(const std::string& bone, const Handle<SceneObject>& object);

    void OnLateFrame() override;

private:
    struct Follower {
        std::string bone;
        Handle<SceneObject> object;
    };

    const SkeletonInstance* FindInstance() const;
    /// None for a bone that the skeleton lacks.
    std::optional<Vector3> FindBone(const std::string& bone) const;

    std::vector<Follower> m_followers;
};

}  // namespace gamehost
