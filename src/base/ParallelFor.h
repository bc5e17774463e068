#pragma once

#include <functional>

namespace gamehost {

/// Calls `work` with every index below `count`, on this thread and on a few of the pool, and returns when all
/// calls have ended. After an exception no further call begins, and the first one is thrown again.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace gamehost
