#pragma once

#include <memory>

#include "base/Bytes.h"

namespace gamehost {

/// The pool of the TCP connections' receive buffers. Any thread.
class ReceiveBuffers {
public:
    /// A buffer for the largest receive. It goes back to the pool when its last holder drops it, which may be a
    /// receive that is still pending.
    static std::shared_ptr<Bytes> AllocBuffer();
};

}  // namespace gamehost
