#pragma once

#include <string>
#include <utility>
#include <variant>

#include "base/Error.h"

namespace gamehost {

/// Why something that may well fail did fail. Converts to any `Result`.
struct Failure {
    std::string reason;
};

template <class... Args>
Failure Fail(std::string_view format, const Args&... arguments) {
    return {FormatOrVerbatim(format, arguments...)};
}

/// A value, or the reason why there is none. Reading the value of a failure throws the reason.
template <class T>
class [[nodiscard]] Result {
public:
    Result()
        requires std::same_as<T, std::monostate>
    = default;
    template <std::convertible_to<T> U = T>
    Result(U&& value) : m_outcome(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(Failure failure) : m_outcome(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const { return m_outcome.index() == 0; }

    T& operator*() & { return OrThrow(), std::get<0>(m_outcome); }
    const T& operator*() const& { return OrThrow(), std::get<0>(m_outcome); }
    T operator*() && { return std::move(**this); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    T ValueOr(T fallback) && { return *this ? std::move(**this) : std::move(fallback); }

    /// Only for a failure.
    const std::string& Reason() const { return std::get<1>(m_outcome).reason; }

    /// For a caller that cannot go on after a failure.
    void OrThrow() const {
        if (!*this) throw Error(Reason());
    }

private:
    std::variant<T, Failure> m_outcome;
};

/// The outcome of an operation that gives no value; `return {};` is success.
using Status = Result<std::monostate>;

}  // namespace gamehost
