#include "engine/net/WebSocketClient.h"

#include "base/Utf.h"

namespace gamehost {

void WebSocketClient::Open(std::shared_ptr<void> owner) {
    if (m_state != WebSocketState::Closed) return;
    m_state = WebSocketState::Connecting;
    const auto self = shared_from_this();
    m_session = WebSocketSession::Open(m_url, {.opened = [self, owner = std::move(owner)] { self->HandleOpen(); },
                                               .received = std::bind_front(&WebSocketClient::HandleMessage, self),
                                               .failed = std::bind_front(&WebSocketClient::HandleFailure, self),
                                               .closed = std::bind_front(&WebSocketClient::HandleClose, self)});
    Trace(LogType::Info, "connecting to {0}", Url());
}

void WebSocketClient::Send(WebSocketOpcode opcode, std::string_view payload) {
    if (opcode == WebSocketOpcode::Ping && payload.size() > WebSocketSession::kMaxPingSize)
        throw Error("a ping holds at most {0} bytes", WebSocketSession::kMaxPingSize);
    const auto session = m_session.lock();
    if (!IsOpen() || !session) {
        const std::string warning = Format("Websocket({0}) is not open, so nothing was sent", Url());
        return Logger ? Logger(LogType::Warning, warning) : EngineLog::Warning(warning);
    }
    // A peer must end the connection over a text that is not well formed.
    session->Send(opcode, opcode == WebSocketOpcode::Text ? DecodeUtf8(payload) : std::string(payload));
    Trace(LogType::Info, "sending {0}, {1} bytes", opcode, payload.size());
}

void WebSocketClient::Close(int code, const OptionalText& reason) {
    if (m_state != WebSocketState::Connecting && !IsOpen()) return;
    m_state = WebSocketState::Closing;
    if (const auto session = m_session.lock()) session->Close(code, reason.value_or(""));
    Trace(LogType::Info, "closing with {0}", code);
}

void WebSocketClient::HandleOpen() {
    if (m_state == WebSocketState::Connecting) m_state = WebSocketState::Open;
    Trace(LogType::Info, "connected to {0}", Url());
    RaiseOpen();
}

void WebSocketClient::HandleMessage(WebSocketOpcode opcode, const std::string& payload) {
    Trace(LogType::Info, "received {0}, {1} bytes", opcode, payload.size());
    RaiseMessage(opcode, payload);
}

void WebSocketClient::HandleFailure(const std::string& message) {
    Trace(LogType::Error, "{0}", message);
    RaiseError(message);
}

void WebSocketClient::HandleClose(int code, const std::string& reason) {
    m_state = WebSocketState::Closed;
    Trace(LogType::Info, "closed with {0}", code);
    RaiseClose(code, reason);
}

}  // namespace gamehost
