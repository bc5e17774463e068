#include "base/Error.h"

#include <boost/stacktrace.hpp>

namespace gamehost {

[[gnu::noinline]] CallStack::CallStack(int skip) {
    constexpr std::size_t kMaxFrames = 24;
    for (const auto& frame : boost::stacktrace::stacktrace(static_cast<std::size_t>(skip) + 1, kMaxFrames))
        m_frames.push_back(frame.address());
}

std::string CallStack::ToString() const {
    std::string text;
    for (const void* address : m_frames) {
        const std::string name = boost::stacktrace::frame(address).name();
        if (name.empty()) continue;
        if (!text.empty()) text += '\n';
        text += "  at " + name;
    }
    return text;
}

std::string StackTextOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    return ours ? ours->StackText() : std::string();
}

}  // namespace gamehost
