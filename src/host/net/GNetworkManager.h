#pragma once

#include "host/net/SocketClient.h"
#include "lua/Reference.h"

namespace gamehost {

/// The TCP connections by name, and the two script callbacks that hear of them all. Both last across a reboot,
/// until scripts dispose of them. Main thread only, except where noted.
class GNetworkManager {
public:
    static constexpr std::string_view DEFAULT_NAME = "game";

    /// Destroys the connection that has the name, if there is one.
    static std::shared_ptr<SocketClient> Connect(const std::string& host, int port,
                                                 const std::string& server_name);
    static std::shared_ptr<SocketClient> GetClient(const std::string& server_name);
    static void Send(ByteView b, const std::string& server_name);

    /// `func` gets ("open" | "error" | "close", connection, reason); `messageFunc` (connection, body | "ping" |
    /// "pong").
    static void SetNetworkCallback(lua::Function func, lua::Function messageFunc);
    /// From any thread: the scripts get the event at the next frame.
    static void EnqueueEvent(std::string_view server_name, std::shared_ptr<SocketClient> sock,
                             SocketEvent event_id, std::optional<Bytes> data);
    static void OnConnOpen(const std::shared_ptr<SocketClient>& conn, const std::optional<Bytes>& data);

    /// Releases the callbacks, then closes and forgets every connection.
    static void Dispose();
};

}  // namespace gamehost
