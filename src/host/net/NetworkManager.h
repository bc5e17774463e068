#pragma once

#include "host/net/WebSocket.h"

namespace gamehost {

/// The older websocket manager: it opens at once, and hands the client's own objects to the scripts. Main thread
/// only.
class NetworkManager {
public:
    /// Throws for a bad URL. An earlier client of the same URL stays connected and goes on reporting.
    static std::shared_ptr<WebSocket> Connect(std::string_view host, int port);

    /// `func` gets ("open" | "close" | "error", client, event object); `messageFunc` (client, text, "ping" |
    /// "pong" | nothing).
    static void SetNetworkCallback(lua::Function func, lua::Function messageFunc);
    /// Releases the callbacks and leaves the connections as they are.
    static void Dispose();

    // Each posts its event to the dispatcher.
    static void OnWsOpen(WebSocket& sender, const EventArgs* e);
    static void OnWsClose(WebSocket& sender, const CloseEventArgs& e);
    static void OnWsError(WebSocket& sender, const ErrorEventArgs& e);
    static void OnWsMessage(WebSocket& sender, const MessageEventArgs& e);
};

}  // namespace gamehost
