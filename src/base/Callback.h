#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace gamehost {

/// One entry of a callback. Entries are compared by identity.
class CallbackTarget {
public:
    virtual ~CallbackTarget() = default;
    /// False once calling it can only fail, as for a function of a closed script state.
    virtual bool IsLive() const { return true; }
};

/// What every callback type shares: an immutable list of entries, cheap to copy and safe to copy on any thread.
class CallbackChain {
public:
    using Entry = std::shared_ptr<const CallbackTarget>;
    using Entries = std::vector<Entry>;

    CallbackChain() = default;
    explicit CallbackChain(Entries entries);

    /// Whether a live entry exists. Inline for an empty chain, which playing tweens ask about each frame.
    explicit operator bool() const { return m_entries && AnyLive(); }
    const Entries& List() const;

    void Append(const CallbackChain& other);
    /// Takes out the last occurrence of each entry of `other`.
    void Remove(const CallbackChain& other);

    friend bool operator==(const CallbackChain& a, const CallbackChain& b) { return a.List() == b.List(); }

protected:
    std::shared_ptr<const Entries> m_entries;

private:
    bool AnyLive() const;
};

/// A multicast callback. `Kind` is any type, complete or not, and tells callback types with the same signature
/// apart:
///
///     using OnLoaded = Callback<struct OnLoadedKind, void(bool, Handle<Object>)>;
///
/// A call runs the live entries in order and gives the last result, or a zero result when there is none. An
/// exception ends the call. An entry may change or destroy the callback: the call goes on over the old list.
/// Copies are equal, so to remove a lambda, keep the callback that was made from it.
template <class Kind, class Function>
class Callback;

template <class Kind, class R, class... Args>
class Callback<Kind, R(Args...)> : public CallbackChain {
public:
    class Target : public CallbackTarget {
    public:
        virtual R Call(const Args&... arguments) const = 0;
    };

    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Callable>
        requires(!std::is_base_of_v<CallbackChain, Callable> &&
                 std::is_invocable_r_v<R, Callable&, const Args&...>)
    Callback(Callable callable) : CallbackChain({std::make_shared<Holder<Callable>>(std::move(callable))}) {}

    /// Every entry of `chain` must be a `Target` of this type.
    static Callback FromChain(CallbackChain chain) {
        Callback callback;
        static_cast<CallbackChain&>(callback) = std::move(chain);
        return callback;
    }

    R operator()(const Args&... arguments) const {
        const auto entries = m_entries;
        if constexpr (std::is_void_v<R>) {
            if (!entries) return;
            for (const Entry& entry : *entries)
                if (entry->IsLive()) static_cast<const Target&>(*entry).Call(arguments...);
        } else {
            R result{};
            if (!entries) return result;
            for (const Entry& entry : *entries)
                if (entry->IsLive()) result = static_cast<const Target&>(*entry).Call(arguments...);
            return result;
        }
    }

    void operator+=(const Callback& other) { Append(other); }
    void operator-=(const Callback& other) { Remove(other); }

private:
    template <class Callable>
    struct Holder final : Target {
        explicit Holder(Callable callable) : callable(std::move(callable)) {}
        R Call(const Args&... arguments) const override { return static_cast<R>(callable(arguments...)); }
        mutable Callable callable;
    };
};

/// The general-purpose callback types. Where scripts can see one, its texts are `OptionalText`, its engine
/// objects handles and its other objects shared pointers, so that one signature has one spelling.
template <class... Args>
using Action = Callback<struct ActionKind, void(Args...)>;

template <class Function>
using Func = Callback<struct FuncKind, Function>;

}  // namespace gamehost
