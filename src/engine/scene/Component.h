#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace gamehost {

/// A part of a scene object, made by `SceneObject::AddComponent`. Each life-cycle step runs in its own guard, and
/// may destroy or deactivate anything, the component included.
class Component : public Object {
public:
    /// Not available in the constructor.
    SceneObject& Owner() const { return *m_owner; }
    Transform& GetTransform() const { return m_owner->GetTransform(); }

    /// The name of the scene object.
    const std::string& Name() const final { return m_owner->Name(); }
    void SetName(std::string name) final { m_owner->SetName(std::move(name)); }

    template <class T>
    Handle<T> GetComponent() const {
        return m_owner->GetComponent<T>();
    }

    /// Runs the routine up to its first wait. It ends when the component is destroyed or its object deactivated;
    /// on an inactive object it is refused with a logged error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls once after that much game time, also while the object is inactive, unless the component is destroyed
    /// or the call stopped first.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    void CancelTimedCalls();

protected:
    Component() = default;

    /// As soon as it has its object, also in a template: the place to give that object another kind of transform.
    virtual void OnAttached() {}
    /// Inside the add call, or at the first activation of an inactive object. The components of a template all
    /// have their fields by then, and are all created before any is enabled.
    virtual void OnCreate() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    // Notes from the hierarchy. They come at any time, also before creation, and must only mark things stale.

    /// The world matrix that was last read no longer holds. An override hears every move; this one tells the
    /// transform that its object need not be told again until a component is added, so it is never called by one.
    virtual void OnMoved() { m_hearsMoves = false; }
    /// This object or one above it got another parent or another place among its siblings.
    virtual void OnAncestryChanged() {}
    /// A child came, went, moved among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}

    /// Whether the creation step has ended.
    bool IsCreated() const { return m_stage == Stage::Created; }

private:
    friend SceneObject;
    friend Transform;
    friend class Behaviour;
    friend class MainLoop;

    enum class Stage : std::uint8_t { New, Creating, Created, Destroyed };

    void CreateIfActive();
    /// Brings the component in line with its object's activity.
    virtual void Settle();
    void RunDestroyStep();
    void TearDown() override;

    SceneObject* m_owner = nullptr;
    std::vector<RoutineHandle> m_routines;
    std::vector<RoutineHandle> m_timedCalls;
    Stage m_stage = Stage::New;
    bool m_hearsMoves = true;
};

}  // namespace gamehost
