/*
 * Looks bones up by name in the pose of a sibling renderer or graphic and moves the followers
 * there. Nothing is cached between calls, so a replaced skeleton is picked up at the next lookup.
 */
#include "engine/skeleton/SkeletonUtility.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace gamehost {

Vector3 SkeletonUtility::BoneWorldPosition(const std::string& bone) const {
    if (auto position = FindBone(bone)) return *position;
    // FindBone gives none only when there is an instance with data, so both pointers hold here.
    throw Error("the skeleton {0} has no bone \"{1}\"", FindInstance()->Data()->Name(), bone);
}

void SkeletonUtility::Follow(const std::string& bone, const Handle<SceneObject>& object) {
    // Called only for its throw, before the list changes, so a bad name leaves the object's
    // previous bone in force.
    if (!bone.empty()) BoneWorldPosition(bone);
    std::erase_if(m_followers, [&](const Follower& follower) { return follower.object == object; });
    if (!bone.empty() && object) m_followers.push_back({bone, object});
}

void SkeletonUtility::OnLateFrame() {
    // Drops destroyed objects first, because the loop below dereferences the handles unchecked.
    std::erase_if(m_followers, [](const Follower& follower) { return !follower.object; });
    for (const Follower& follower : m_followers) {
        if (const auto position = FindBone(follower.bone)) follower.object->GetTransform().SetPosition(*position);
    }
}

const SkeletonInstance* SkeletonUtility::FindInstance() const {
    // The scene's renderer wins if the object has both.
    if (const auto renderer = GetComponent<SkeletonRenderer>()) return &renderer->Instance();
    if (const auto graphic = GetComponent<SkeletonGraphic>()) return &graphic->Instance();
    return nullptr;
}

std::optional<Vector3> SkeletonUtility::FindBone(const std::string& bone) const {
    const SkeletonInstance* instance = FindInstance();
    const SkeletonPose* pose = instance && instance->Data() ? instance->Pose() : nullptr;
    if (!pose) return GetTransform().Position();
    const int index = instance->Data()->FindBone(bone);
    if (index < 0) return std::nullopt;
    return GetTransform().TransformPoint(Vector3(pose->BoneWorld(index).Apply({0, 0}), 0));
}

}  // namespace gamehost
