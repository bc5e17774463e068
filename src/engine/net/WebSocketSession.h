#pragma once

#include <functional>
#include <memory>

#include "engine/net/WebSocketUrl.h"

namespace gamehost {

/// With the protocol's own numbers.
enum class WebSocketOpcode { Text = 1, Binary = 2, Ping = 9, Pong = 10 };

/// One websocket connection, from the look-up of its host to its close, during which it keeps itself and its
/// handlers alive. No call waits for the peer. Pings are answered, and fragments joined, on the network thread.
class WebSocketSession {
public:
    static constexpr int kNormalClosure = 1000;
    /// The peer's close frame had no code.
    static constexpr int kNoStatus = 1005;
    /// The connection ended without a close frame from the peer.
    static constexpr int kAbnormalClosure = 1006;
    static constexpr std::size_t kMaxPingSize = 125;

    /// Called on the main thread at the beginning of a frame, in the order of the events.
    struct Handlers {
        std::function<void()> opened;
        std::function<void(WebSocketOpcode, const std::string& payload)> received;
        /// Always followed by `closed`.
        std::function<void(const std::string& message)> failed;
        /// Once, as the last call.
        std::function<void(int code, const std::string& reason)> closed;
    };

    static std::weak_ptr<WebSocketSession> Open(WebSocketUrl url, Handlers handlers);

    virtual ~WebSocketSession() = default;

    /// Once opened. Messages and the close leave in the order of the calls.
    virtual void Send(WebSocketOpcode opcode, std::string payload) = 0;
    /// A code that the protocol does not allow in a frame is left out; the reason is cut to what a frame holds.
    virtual void Close(int code, std::string_view reason) = 0;
};

}  // namespace gamehost
