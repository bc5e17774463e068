/*
 * Ends an operation once; later calls to `Finish` change nothing.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/core/Guard.h"

namespace gamehost {

void AsyncOperation::Finish(OptionalText failure) {
    if (std::exchange(m_done, true)) return;
    m_progress = 1;
    m_failure = std::move(failure);
    // State is set by now, so listeners see the finished operation.
    Guard([this] { std::exchange(Completed, {})(shared_from_this()); });
}

}  // namespace gamehost
