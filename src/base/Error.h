#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Format.h"

namespace gamehost {

/// The return addresses of a call stack. Capturing is cheap; the names are looked up only for the text.
class CallStack {
public:
    /// Captures the caller's stack, leaving out its `skip` innermost frames.
    explicit CallStack(int skip = 0);

    /// One line a frame, innermost first.
    std::string ToString() const;
    /// The text without the lines that `ToString` writes, wherever they stand in it, and without the line breaks
    /// that end it then.
    static std::string Strip(std::string_view text);

private:
    std::vector<const void*> m_frames;
};

/// Misuse, or a failure that the caller was not expected to handle. Remembers where it was made, and its whole
/// message, which may hold NUL bytes: `what()` ends at the first.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, CallStack stack = CallStack(1))
        : std::runtime_error(message), m_message(message), m_stack(std::move(stack)) {}

    template <class First, class... Rest>
        requires(!std::same_as<First, CallStack>)
    Error(std::string_view format, const First& first, const Rest&... rest)
        : Error(Format(format, first, rest...)) {}

    const std::string& Message() const { return m_message; }
    virtual std::string StackText() const { return m_stack.ToString(); }

private:
    std::string m_message;
    CallStack m_stack;
};

/// An error of a script. Its message carries the script's traceback, so it has no stack text of its own.
class ScriptError : public Error {
public:
    using Error::Error;
    std::string StackText() const override { return {}; }
};

/// Calls a callback for the host and gives its result. A script error that leaves it names the callback first, as
/// "in the OnClick of the button "Buy": Boot.lua:4: ...": `name()` gives "the OnClick of the button "Buy"", and is
/// asked only then.
template <class Name, class Call>
decltype(auto) CallNamed(const Name& name, Call&& call) {
    try {
        return call();
    } catch (const ScriptError& error) {
        throw ScriptError(Format("in {0}: {1}", name(), error));
    }
}

/// The stack text of an `Error`; empty for any other exception.
std::string StackTextOf(const std::exception& error);

}  // namespace gamehost
