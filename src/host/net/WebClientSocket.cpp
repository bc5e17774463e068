#include "host/net/WebClientSocket.h"

namespace gamehost {

void WebClientSocket::RaiseOpen() {
    OnOpen(Self());
}

void WebClientSocket::RaiseMessage(WebSocketOpcode opcode, const std::string& payload) {
    switch (opcode) {
        case WebSocketOpcode::Text: return OnMessage(Self(), payload);
        case WebSocketOpcode::Binary: return OnBytes(Self(), ToBytes(payload));
        case WebSocketOpcode::Ping: return OnPing(Self(), ToBytes(payload));
        case WebSocketOpcode::Pong: return OnPong(Self(), ToBytes(payload));
    }
}

void WebClientSocket::RaiseError(const std::string& message) {
    OnError(Self(), std::make_shared<Error>(message));
}

void WebClientSocket::RaiseClose(int code, const std::string& reason) {
    OnClosed(Self(), static_cast<std::uint16_t>(code), reason);
}

}  // namespace gamehost
