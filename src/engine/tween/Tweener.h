#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValues.h"

namespace gamehost {

template <class T>
using TweenGetter = Callback<struct TweenGetterKind, T()>;
template <class T>
using TweenSetter = Callback<struct TweenSetterKind, void(T)>;

/// A tween of one value, read once when it is built and written through its setter at each step.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    /// Writes to the object that the tween was made for.
    using TargetSetter = void (*)(Object& target, const T& value);

    /// Use `Tweens::To`.
    Tweener(const Getter& get, Setter set, T end, float duration)
        : m_set(std::move(set)), m_start(get()), m_end(std::move(end)) {
        SetLoopDuration(std::max(0.0f, duration));
    }
    /// Of a value of an object, which also becomes its target.
    Tweener(Object& target, T start, TargetSetter set, T end, float duration)
        : m_setTarget(set), m_written(&target), m_start(std::move(start)), m_end(std::move(end)) {
        SetLoopDuration(std::max(0.0f, duration));
        SetTarget(&target);
    }

    /// The end is added to the start.
    bool relative = false;

    const T& StartValue() const { return m_start; }
    const T& EndValue() const { return m_end; }
    void ChangeStartValue(T start) { m_start = std::move(start); }
    void ChangeEndValue(T end) { m_end = std::move(end); }

protected:
    void Render(int loop, float time, bool) override {
        T start = m_start;
        T end = relative ? TweenValues::Sum(m_start, m_end) : m_end;
        if (loopType == LoopType::Incremental && loop > 0) {
            const T step = TweenValues::Difference(end, start);
            for (int i = 0; i < loop; ++i)
                start = TweenValues::Sum(start, step), end = TweenValues::Sum(end, step);
        }
        const T value = TweenValues::Lerp(start, end, Progress(time));
        // Scripts may give the tween another target, but it goes on writing where it was made to.
        if (!m_setTarget) return m_set(value);
        if (m_written) m_setTarget(*m_written.Get(), value);
    }

private:
    Setter m_set;
    TargetSetter m_setTarget = nullptr;
    Handle<Object> m_written;
    T m_start;
    T m_end;
};

}  // namespace gamehost
