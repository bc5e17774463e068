#include "engine/skeleton/SkeletonInstance.h"

namespace gamehost {

void SkeletonInstance::SetData(Handle<SkeletonData> data) {
    if (m_data == data && m_state) return;
    m_data = std::move(data);
    m_state = m_data ? std::make_shared<AnimationState>(m_data) : nullptr;
    m_pose = m_data ? std::make_unique<SkeletonPose>(m_data) : nullptr;
    if (m_pose) m_pose->Apply(*m_state);
}

void SkeletonInstance::PlayFirst(const std::string& animation, bool loop) {
    if (!m_data || animation.empty() || !m_data->FindAnimation(animation)) return;
    m_state->Play(0, animation, loop);
    m_pose->Apply(*m_state);
}

bool SkeletonInstance::Step(float seconds, Component& face) {
    // A skeleton destroyed since, as by the unloading of its bundle, leaves nothing to pose or show.
    if (!m_data) {
        m_state = nullptr;
        return std::exchange(m_pose, nullptr) != nullptr;
    }
    // Listeners may replace the skeleton, whose new pose then takes the new state: the old one would pose bones
    // that the new skeleton lacks.
    const auto state = m_state;
    const Handle<Component> self(face);
    state->Update(seconds);
    if (!m_pose || !m_data) return false;
    m_pose->Apply(*m_state);
    UpdateLocal(self);
    UpdateWorld(self);
    return m_pose != nullptr;
}

void SkeletonInstance::BuildMesh(SkeletonMesh& mesh, float scale, Component& face) {
    if (m_pose) {
        m_pose->BuildMesh(mesh, scale);
    } else {
        mesh.Clear();
    }
    UpdateComplete(Handle<Component>(face));
}

void SkeletonSettings::Describe(Fields& fields) {
    fields("Skeleton", skeleton);
    fields("AnimationName", animationName);
    fields("Loop", loop);
    fields("TimeScale", timeScale);
}

}  // namespace gamehost
