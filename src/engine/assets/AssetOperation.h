#pragma once

#include <functional>

#include "base/Result.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Object.h"

namespace gamehost {

/// The opening of a bundle or the loading of an asset, with its reading and decoding on a worker.
class AssetOperation : public AsyncOperation {
public:
    /// The main thread's half.
    using Make = std::function<Result<Handle<Object>>()>;

    /// `read` runs once, on any thread.
    static std::shared_ptr<AssetOperation> Start(std::function<Make()> read);

    /// The bundle or the asset; empty after a failure. Asking an operation that still runs finishes it at once.
    Handle<Object> Outcome();

private:
    struct Job;

    std::shared_ptr<Job> m_job;
    Handle<Object> m_outcome;
};

}  // namespace gamehost
