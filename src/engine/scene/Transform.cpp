#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

Vector3 Reciprocal(Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) scale[axis] = scale[axis] == 0 ? 0 : 1 / scale[axis];
    return scale;
}

/// What is left of a world matrix along the object's own axes once its rotation is undone.
Vector3 ScaleOf(const glm::mat3& matrix, Quaternion rotation) {
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(rotation)) * matrix;
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(m_position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    rotation = glm::normalize(rotation);
    if (std::exchange(m_rotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_scale, scale) != scale) Invalidate();
}

void Transform::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * m_rotation : m_rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
    return ScaleOf(LocalToWorld(), Rotation());
}

void Transform::SetWorldPose(const Matrix4& world, Quaternion rotation) {
    const Matrix4 local = Parent() ? Parent()->WorldToLocal() * world : world;
    SetRotation(rotation);
    SetLocalScale(ScaleOf(local, m_rotation));
    SetLocalPosition(local[3]);
}

const Matrix4& Transform::LocalToWorld() const {
    if (m_stale) {
        const Matrix4 local = ComposeMatrix(LocalPosition(), m_rotation, m_scale);
        const Transform* parent = Parent();
        m_localToWorld = parent ? parent->LocalToWorld() * local : local;
        m_stale = false;
        if (parent) parent->m_childrenStale = false;
    }
    return m_localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    const Matrix4 undo = ComposeMatrix({}, kNoRotation, Reciprocal(m_scale)) *
                         glm::mat4_cast(glm::conjugate(m_rotation)) *
                         ComposeMatrix(-LocalPosition(), kNoRotation, Vector3(1));
    return Parent() ? undo * Parent()->WorldToLocal() : undo;
}

Transform* Transform::Parent() const {
    return Owner().Parent() ? &Owner().Parent()->GetTransform() : nullptr;
}

void Transform::Describe(Fields& fields) {
    fields("LocalPosition", m_position);
    fields("LocalRotation", m_rotation);
    fields("LocalScale", m_scale);
}

void Transform::Invalidate() {
    if (std::exchange(m_stale, true)) return;
    if (!m_movesUnheard) {
        bool heard = false;
        for (Component* component : Owner().Components()) {
            component->OnMoved();
            heard = heard || component->m_hearsMoves;
        }
        m_movesUnheard = !heard;
    }
    if (std::exchange(m_childrenStale, true)) return;
    for (SceneObject* child : Owner().Children()) child->GetTransform().Invalidate();
}

void Transform::TakeOver(Transform& replaced) {
    m_stale = replaced.m_stale;
    SetLocalPose(replaced.LocalPosition(), replaced.m_rotation, replaced.m_scale);
    Invalidate();
    replaced.MarkDying();
    replaced.TearDown();
}

void Transform::CheckDestroyable() const {
    throw Error("the transform of {0} cannot be destroyed: destroy its scene object", Owner());
}

}  // namespace gamehost
