#include "host/net/ReceiveBuffers.h"

#include <deque>
#include <mutex>

#include "host/net/FrameCutter.h"

namespace gamehost {
namespace {

struct Pool {
    Bytes Take() {
        const std::scoped_lock lock(mutex);
        if (buffers.empty()) return Bytes(FrameCutter::MAX_READ);
        Bytes buffer = std::move(buffers.front());
        buffers.pop_front();
        return buffer;
    }

    void FreeBuffer(Bytes buffer) {
        const std::scoped_lock lock(mutex);
        buffers.push_back(std::move(buffer));
    }

    std::mutex mutex;
    std::deque<Bytes> buffers;
};

}  // namespace

std::shared_ptr<Bytes> ReceiveBuffers::AllocBuffer() {
    // Shared with the buffers, some of which come back during the process's exit.
    static const auto shared = std::make_shared<Pool>();
    return {new Bytes(shared->Take()), [pool = shared](Bytes* buffer) {
                pool->FreeBuffer(std::move(*buffer));
                delete buffer;
            }};
}

}  // namespace gamehost
