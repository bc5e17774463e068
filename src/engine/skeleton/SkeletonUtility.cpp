#include "engine/skeleton/SkeletonUtility.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace gamehost {

Vector3 SkeletonUtility::BoneWorldPosition(const std::string& bone) const {
    const SkeletonInstance* instance = FindInstance();
    const SkeletonPose* pose = instance && instance->Data() ? instance->Pose() : nullptr;
    const int index = pose ? instance->Data()->FindBone(bone) : -1;
    if (index < 0) return GetTransform().Position();
    return GetTransform().TransformPoint(Vector3(pose->BoneWorld(index).Apply({0, 0}), 0));
}

void SkeletonUtility::Follow(const std::string& bone, const Handle<SceneObject>& object) {
    std::erase_if(m_followers, [&](const Follower& follower) { return follower.object == object; });
    if (!bone.empty() && object) m_followers.push_back({bone, object});
}

void SkeletonUtility::OnLateFrame() {
    std::erase_if(m_followers, [](const Follower& follower) { return !follower.object; });
    for (const Follower& follower : m_followers)
        follower.object->GetTransform().SetPosition(BoneWorldPosition(follower.bone));
}

const SkeletonInstance* SkeletonUtility::FindInstance() const {
    if (const auto renderer = GetComponent<SkeletonRenderer>()) return &renderer->Instance();
    if (const auto graphic = GetComponent<SkeletonGraphic>()) return &graphic->Instance();
    return nullptr;
}

}  // namespace gamehost
