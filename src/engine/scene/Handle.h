#pragma once

#include <atomic>
#include <concepts>
#include <utility>

#include "base/Slabs.h"

namespace gamehost {

class Object;

/// The untyped part of `Handle`. May be copied and dropped on any thread, but read on the main thread only.
class HandleBase {
public:
    HandleBase() = default;
    HandleBase(const HandleBase& other) : m_anchor(other.m_anchor) { Hold(); }
    HandleBase(HandleBase&& other) noexcept : m_anchor(std::exchange(other.m_anchor, nullptr)) {}
    HandleBase& operator=(HandleBase other) noexcept {
        std::swap(m_anchor, other.m_anchor);
        return *this;
    }
    ~HandleBase() {
        if (m_anchor) Release();
    }

    Object* GetObject() const { return m_anchor ? m_anchor->object : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }

    /// The same for all handles of one object, also after its destruction, for as long as one of them exists.
    const void* Identity() const { return m_anchor; }

    /// Handles of destroyed objects equal each other and the empty handle.
    friend bool operator==(const HandleBase& a, const HandleBase& b) { return a.GetObject() == b.GetObject(); }

protected:
    explicit HandleBase(const Object* object);
    [[noreturn]] static void ThrowEmpty();

private:
    friend Object;

    /// Outlives its object, and so can tell that the object is gone.
    struct Anchor {
        Object* object;
        std::atomic<int> holds = 1;
        std::atomic<bool> counted = false;

        // Beside the anchors of the objects made before and after its own.
        static void* operator new(std::size_t size) { return Slabs::Take(size); }
        static void operator delete(void* block, std::size_t size) noexcept { Slabs::Give(block, size); }
    };

    void Hold() const {
        if (m_anchor) m_anchor->holds.fetch_add(1, std::memory_order_relaxed);
    }
    void Release();

    Anchor* m_anchor = nullptr;
};

/// Refers to an engine object and reads as none once that is destroyed. It does not keep a scene object or a
/// component alive; an asset lives until its last handle is dropped, or until it is destroyed outright.
/// `T` may be incomplete wherever the handle is only stored or passed on.
template <class T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : HandleBase(object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& object) : HandleBase(&object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(Handle<U> other) : HandleBase(std::move(other)) {}

    /// For a caller that knows the object to be a `T`.
    static Handle Unchecked(HandleBase other) {
        Handle handle;
        static_cast<HandleBase&>(handle) = std::move(other);
        return handle;
    }

    /// Null when empty. The pointer stays usable until the frame ends, even if the object is destroyed meanwhile.
    T* Get() const { return static_cast<T*>(GetObject()); }

    /// Both throw when empty.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmpty();
        return *Get();
    }

    /// Empty when the object is no `U`.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }
};

}  // namespace gamehost
