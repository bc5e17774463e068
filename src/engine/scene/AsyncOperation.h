#pragma once

#include <memory>

#include "base/Callback.h"
#include "base/Format.h"

namespace gamehost {

/// Work that ends in a later frame. A routine waits for one with `co_await operation`. Main thread only.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return m_done; }
    /// From 0 to 1.
    virtual float Progress() const { return m_progress; }
    /// Why it failed; nothing while it runs and after a success.
    const OptionalText& FailureReason() const { return m_failure; }
    /// What it holds beyond its own size, such as a response, in bytes: whoever keeps it keeps those.
    virtual std::size_t HeldBytes() const { return 0; }

    /// Raised once, when the operation ends.
    Action<std::shared_ptr<AsyncOperation>> Completed;

    // For whoever does the work.
    void SetProgress(float progress) { m_progress = progress; }
    void Finish(OptionalText failure = std::nullopt);

private:
    bool m_done = false;
    float m_progress = 0;
    OptionalText m_failure;
};

}  // namespace gamehost
