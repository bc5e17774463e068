#pragma once

#include "engine/core/EngineLog.h"
#include "engine/net/WebSocketSession.h"

namespace gamehost {

enum class WebSocketState { Closed, Connecting, Open, Closing };

/// The base of the websocket clients that scripts see: a URL, a state and one connection at a time. Held by shared
/// pointer, and alive for as long as it is connected. Main thread only, events included.
class WebSocketClient : public std::enable_shared_from_this<WebSocketClient> {
public:
    /// Throws for a bad URL.
    explicit WebSocketClient(std::string_view url) : m_url(*WebSocketUrl::Parse(url)) {}
    virtual ~WebSocketClient() = default;

    const std::string& Url() const { return m_url.text; }
    WebSocketState State() const { return m_state; }
    bool IsOpen() const { return m_state == WebSocketState::Open; }

    /// Does nothing unless closed. `owner` is kept alive until the close has been raised.
    void Open(std::shared_ptr<void> owner = nullptr);
    /// Dropped, with a warning, unless open. Throws for a ping that is too long.
    void Send(WebSocketOpcode opcode, std::string_view payload);
    /// Does nothing unless connecting or open.
    void Close(int code, const OptionalText& reason);

    /// Optional. Hears what the client does, with sizes but never with payloads.
    std::function<void(LogType, const std::string&)> Logger;

protected:
    virtual void RaiseOpen() = 0;
    virtual void RaiseMessage(WebSocketOpcode opcode, const std::string& payload) = 0;
    virtual void RaiseError(const std::string& message) = 0;
    virtual void RaiseClose(int code, const std::string& reason) = 0;

private:
    void HandleOpen();
    void HandleMessage(WebSocketOpcode opcode, const std::string& payload);
    void HandleFailure(const std::string& message);
    void HandleClose(int code, const std::string& reason);

    void Trace(LogType type, std::string_view format, const auto&... arguments) const {
        if (Logger) Logger(type, Format(format, arguments...));
    }

    const WebSocketUrl m_url;
    WebSocketState m_state = WebSocketState::Closed;
    std::weak_ptr<WebSocketSession> m_session;
};

}  // namespace gamehost
