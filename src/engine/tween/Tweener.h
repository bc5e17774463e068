#pragma once

#include <algorithm>
#include <cstring>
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
    /// False once the setter can only fail.
    using SetterLive = std::function<bool()>;

    /// Writes to the object that the tween was made for.
    using TargetSetter = void (*)(Object& target, const T& value);

    /// Use `Tweens::To`.
    Tweener(const Getter& get, Setter set, T end, float duration, SetterLive live = {})
        : m_set(std::move(set)), m_setLive(std::move(live)), m_start(get()), m_end(std::move(end)) {
        SetLoopDuration(std::max(0.0f, duration));
    }
    /// Of a value of an object, which also becomes its target. `writeInLane` is `WriteInLane<set>`, or empty.
    Tweener(Object& target, T start, TargetSetter set, TweenLane::Write writeInLane, T end, float duration)
        : m_setTarget(set),
          m_writeInLane(writeInLane),
          m_written(&target),
          m_start(std::move(start)),
          m_end(std::move(end)) {
        SetLoopDuration(std::max(0.0f, duration));
        SetTarget(&target);
    }

    /// Writes through `Set` the value between the ends of a lane, in a single call for the service.
    template <TargetSetter Set>
    static void WriteInLane(Object& written, const TweenLane& lane, float progress) {
        Set(written, TweenValues::Lerp(FromBytes(lane.from), FromBytes(lane.to), progress));
    }

    /// Whether the end is added to the start.
    bool IsRelative() const { return m_relative; }
    void SetRelative(bool relative) { m_relative = relative, Changed(); }

    const T& StartValue() const { return m_start; }
    const T& EndValue() const { return m_end; }
    void ChangeStartValue(T start) { m_start = std::move(start), Changed(); }
    void ChangeEndValue(T end) { m_end = std::move(end), Changed(); }

protected:
    void Render(int loop, float time, bool) override {
        const auto [start, end] = Ends(loop);
        const T value = TweenValues::Lerp(start, end, Progress(time));
        // Scripts may give the tween another target, but it goes on writing where it was made to.
        if (!m_setTarget) {
            if (!WriterLost()) m_set(value);
            return;
        }
        if (m_written) m_setTarget(*m_written.Get(), value);
    }

    bool WriterLost() const override { return m_setLive && !m_setLive(); }

    /// Only while the tween writes to its own target.
    void FillLane(TweenLane& lane, int loop) const override {
        lane.write = nullptr;
        if constexpr (kInLane) {
            if (!m_writeInLane || m_written.Identity() != Target().Identity()) return;
            const auto [start, end] = Ends(loop);
            std::memcpy(lane.from.data(), &start, sizeof(T));
            std::memcpy(lane.to.data(), &end, sizeof(T));
            if (lane.written.Identity() != m_written.Identity()) lane.written = m_written;
            lane.write = m_writeInLane;
        }
    }

private:
    static constexpr bool kInLane = std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(TweenLane::from);

    static T FromBytes(const std::array<std::byte, sizeof(TweenLane::from)>& bytes) {
        T value;
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }

    /// Of loop number `loop`: an incremental tween moves on by the whole way each loop.
    std::pair<T, T> Ends(int loop) const {
        T start = m_start;
        T end = m_relative ? TweenValues::Sum(m_start, m_end) : m_end;
        if (loopType == LoopType::Incremental && loop > 0) {
            const T step = TweenValues::Difference(end, start);
            for (int i = 0; i < loop; ++i)
                start = TweenValues::Sum(start, step), end = TweenValues::Sum(end, step);
        }
        return {start, end};
    }

    Setter m_set;
    SetterLive m_setLive;
    TargetSetter m_setTarget = nullptr;
    TweenLane::Write m_writeInLane = nullptr;
    Handle<Object> m_written;
    T m_start;
    T m_end;
    bool m_relative = false;
};

}  // namespace gamehost
