/*
 * Records return addresses when an error is made and turns them into names only when text is asked
 * for. ToString starts its lines with one prefix and Strip finds them by the same prefix, so the
 * two must change together. MessageOf and StackTextOf let a caller that holds a plain
 * std::exception reach what an Error adds.
 */
#include "base/Error.h"

#include <boost/stacktrace.hpp>

namespace gamehost {
namespace {

constexpr std::string_view kFramePrefix = "  at ";

}  // namespace

[[gnu::noinline]] CallStack::CallStack(int skip) {
    constexpr std::size_t kMaxFrames = 24;
    // The extra frame left out is this constructor's own; were it inlined, a caller's frame would
    // be dropped instead.
    for (const auto& frame : boost::stacktrace::stacktrace(static_cast<std::size_t>(skip) + 1, kMaxFrames))
        m_frames.push_back(frame.address());
}

std::string CallStack::ToString() const {
    std::string text;
    for (const void* address : m_frames) {
        const std::string name = boost::stacktrace::frame(address).name();
        if (name.empty()) continue;
        if (!text.empty()) text += '\n';
        text += std::string(kFramePrefix) + name;
    }
    return text;
}

std::string CallStack::Strip(std::string_view text) {
    if (text.find(kFramePrefix) == std::string_view::npos) return std::string(text);
    std::string kept;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // Each kept line gains a break, trimmed at the end: "bad\n  at f" becomes "bad".
        if (!line.starts_with(kFramePrefix)) kept.append(line).append("\n");
        start = end + 1;
    }
    while (kept.ends_with('\n')) kept.pop_back();
    return kept;
}

std::string MessageOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    return ours ? ours->Message() : error.what();
}

std::string StackTextOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    return ours ? ours->StackText() : std::string();
}

}  // namespace gamehost
