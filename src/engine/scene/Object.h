#pragma once

#include <string>

#include "base/Slabs.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ObjectClass.h"

namespace gamehost {

class Fields;
class Methods;

/// The base of scene objects, components and assets. Main thread only.
///
/// Destroying an object runs its life-cycle steps and empties its handles; the memory is freed later, between
/// frames, so a callback may destroy its caller. C++ destructors therefore only give back memory and the like.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Objects of one size that are made in a row lie side by side, so that the passes of a frame over them
    /// stream through memory.
    static void* operator new(std::size_t size) { return Slabs::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { Slabs::Give(block, size); }

    /// Positive, never used twice, and rising in the order of creation.
    int InstanceId() const { return m_instanceId; }
    const ObjectClass& Class() const { return *m_class; }
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    /// "name (Class)".
    std::string ToString() const;

    bool IsAlive() const { return static_cast<bool>(m_self); }
    /// From the first step of its destruction on.
    bool IsDying() const { return m_dying; }

    /// Destroys the object before this frame is drawn, or that many seconds of game time later.
    void Destroy(float delay = 0);
    void DestroyNow();

    /// Lists the design-time fields, after those of the base class; see `Fields`.
    virtual void Describe(Fields&) {}
    /// The fields were written from outside: loaded, copied or animated. May come before the creation step.
    virtual void OnFieldsChanged() {}
    /// Lists the methods that templates and the phone can call by name; see `Methods`.
    virtual void ListMethods(Methods&) {}

    // For the main loop.
    static void DestroyDue();
    /// Destroys the assets that nothing holds, and frees the memory of everything destroyed.
    static void Collect();
    static void DestroyAllCounted();

protected:
    Object();

    /// Every object gets its class from whoever makes it.
    static void Classify(Object& object, const ObjectClass& type) { object.m_class = &type; }
    /// From now on the object is destroyed once no handle refers to it.
    void MakeCounted();

    /// Throws for an object that must not be destroyed on its own.
    virtual void CheckDestroyable() const {}
    /// Runs the destruction steps and ends with `Retire`. Called at most once.
    virtual void TearDown() = 0;
    void MarkDying() { m_dying = true; }
    /// Empties the handles and queues the memory for freeing. A second call does nothing.
    void Retire();

private:
    friend HandleBase;

    HandleBase m_self;
    const ObjectClass* m_class = nullptr;
    int m_instanceId;
    bool m_dying = false;
};

inline HandleBase::HandleBase(const Object* object) : m_anchor(object ? object->m_self.m_anchor : nullptr) {
    Hold();
}

}  // namespace gamehost
