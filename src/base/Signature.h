#pragma once

#include <cstddef>

namespace gamehost {

template <class... Types>
struct TypeList {
    static constexpr std::size_t size = sizeof...(Types);
};

/// The `Result` and `Parameters` of a function, a member function (whose object is its first parameter) or a
/// lambda.
template <class Callable>
struct Signature {
private:
    template <class R, class Lambda, class... Args>
    static Signature<R (*)(Args...)> Of(R (Lambda::*)(Args...) const);
    using Plain = decltype(Of(&Callable::operator()));

public:
    using Result = Plain::Result;
    using Parameters = Plain::Parameters;
};

template <class R, class... Args, bool NoThrow>
struct Signature<R (*)(Args...) noexcept(NoThrow)> {
    using Result = R;
    using Parameters = TypeList<Args...>;
};

template <class R, class Self, class... Args, bool NoThrow>
struct Signature<R (Self::*)(Args...) noexcept(NoThrow)> : Signature<R (*)(Self&, Args...)> {};

template <class R, class Self, class... Args, bool NoThrow>
struct Signature<R (Self::*)(Args...) const noexcept(NoThrow)> : Signature<R (*)(const Self&, Args...)> {};

}  // namespace gamehost
