#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gamehost {

/// The pose of a scene object, relative to its parent. It goes with its object and cannot be destroyed alone.
class Transform : public Component {
public:
    /// Virtual for a transform whose position follows from other things; such a class calls `Invalidate` when
    /// they change.
    virtual Vector3 LocalPosition() const { return m_position; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return ToEulerAngles(m_rotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEulerAngles(degrees)); }
    Vector3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return ToEulerAngles(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEulerAngles(degrees)); }
    /// Exact unless a rotation lies below an uneven scale.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }

    /// Cached until this transform or one above it changes.
    const Matrix4& LocalToWorld() const;
    /// An axis that is scaled to nothing maps to 0.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal() * Vector4(world, 1); }

    Transform* Parent() const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { Invalidate(); }

protected:
    /// Drops the cached matrices from here down, and tells the components of those objects.
    void Invalidate();

private:
    friend SceneObject;

    void TakeOver(Transform& replaced);
    void SetWorldPose(const Matrix4& world, Quaternion rotation);
    void CheckDestroyable() const final;

    // The flags that a move writes lie beside the position, and before the matrix that only a reading needs.
    /// When a matrix is stale, so are all below it.
    mutable bool m_stale = true;
    /// No child has read its matrix since they were all made stale, so a move need not visit them again.
    mutable bool m_childrenStale = false;
    /// No component of the object heard the last move, so a leaf's move is a flag and no walk.
    bool m_movesUnheard = false;
    Vector3 m_position{};
    Quaternion m_rotation = kNoRotation;
    Vector3 m_scale{1};
    mutable Matrix4 m_localToWorld{1};
};

}  // namespace gamehost
