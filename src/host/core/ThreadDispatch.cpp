/*
 * Runs a function on the shared pool and turns its result, or its exception, into fields that
 * another thread can poll.
 */
#include "host/core/ThreadDispatch.h"

#include "base/Error.h"
#include "base/ThreadPool.h"

namespace gamehost {

void ThreadDispatch::Start(std::function<bool()> func) {
    ThreadPool::Shared().Post([job = shared_from_this(), func = std::move(func)] {
        try {
            if (func) {
                job->m_finish = func();
            } else {
                job->m_message = "func is null !";
            }
        } catch (const std::exception& error) {
            job->m_message = MessageOf(error);
        }
        job->m_progress = 1;
        // Set last, because `Message` reads the plain string only after seeing this flag.
        job->m_done = true;
    });
}

}  // namespace gamehost
