#pragma once

#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace gamehost {

/// The one thread on which every socket operation completes. Its first use starts it. Any thread.
class NetworkThread {
public:
    /// While one exists, there are bytes that should reach the wire before the process ends.
    using Unsent = std::shared_ptr<void>;

    static boost::asio::io_context& Context();
    /// Runs the action on the thread, in the order of posting.
    static void Post(std::function<void()> action);

    static Unsent NoteUnsent();
    /// Waits for what is unsent, a second at most, and ends the thread for good. Main thread only.
    static void Stop();
};

}  // namespace gamehost
