#include "host/net/WebSocket.h"

namespace gamehost {

void WebSocket::RaiseOpen() {
    OnOpen(Self(), std::make_shared<EventArgs>());
}

void WebSocket::RaiseMessage(WebSocketOpcode opcode, const std::string& payload) {
    if (opcode == WebSocketOpcode::Ping && !DeliverPings) return;
    OnMessage(Self(), std::make_shared<MessageEventArgs>(opcode, payload));
}

void WebSocket::RaiseError(const std::string& message) {
    OnError(Self(), std::make_shared<ErrorEventArgs>(message));
}

void WebSocket::RaiseClose(int code, const std::string& reason) {
    OnClose(Self(), std::make_shared<CloseEventArgs>(code, reason));
}

}  // namespace gamehost
