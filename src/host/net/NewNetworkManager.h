#pragma once

#include <map>

#include "host/net/WebClientSocket.h"
#include "lua/Reference.h"

namespace gamehost {

/// The websocket connections by URL, and the two script callbacks that hear of them all. It only relays: scripts
/// open, ping and reconnect. Main thread only.
class NewNetworkManager {
public:
    class WsClient : public std::enable_shared_from_this<WsClient> {
    public:
        /// Throws for a bad URL.
        static std::shared_ptr<WsClient> New(std::string_view url);

        /// The outcome arrives as "open", or as "error" and "close".
        void Connect() { _ws->Open(shared_from_this()); }
        void Send(std::string_view text) { _ws->Send(WebSocketOpcode::Text, text); }
        void Ping() { _ws->SendFrame(PING_FRAME); }
        void Close(int code, const OptionalText& desc) { _ws->Close(code, desc); }

        const std::shared_ptr<WebClientSocket>& InternalWS() const { return _ws; }
        const std::string& Url() const { return _ws->Url(); }
        std::string ToString() const { return Format("WsClient({0}/{1})", Url(), _ws->IsOpen()); }

        /// Follows the events as the scripts get them.
        bool IsOpen = false;

    private:
        explicit WsClient(std::string_view url) : _ws(std::make_shared<WebClientSocket>(url)) {}

        const std::shared_ptr<WebClientSocket> _ws;
        const WebSocketFrame PING_FRAME = WebSocketFrame::NewPing({});
    };

    /// Registers a connection that is not yet open, and closes the one that it replaces. Throws for a bad URL.
    static std::shared_ptr<WsClient> Connect(std::string_view host, int port);

    /// `func` gets ("open" | "close" | "error", connection, code, message); `messageFunc` (connection, text,
    /// "text" | "ping" | "pong").
    static void SetNetworkCallback(lua::Function func, lua::Function messageFunc);
    /// Each connection stays registered until its close arrives.
    static void CloseAll();
    /// Releases the callbacks and leaves the connections as they are.
    static void Dispose();

    // Each posts its event to the dispatcher.
    static void OnWsOpen(WsClient& ws);
    static void OnWsClose(WsClient& ws, int code, const OptionalText& msg);
    static void OnWsError(WsClient& ws, int code, const OptionalText& msg);
    static void OnWsMessage(WsClient& ws, const OptionalText& data, const OptionalText& type);

    static void OnWsLog(const OptionalText& msg) { EngineLog::Warning("WS_LOG:{0}", msg); }
    static void OnWsWarn(const OptionalText& msg) { EngineLog::Warning("WS_WARN:{0}", msg); }

    /// Scripts may change it, and so an entry may be null.
    static inline std::map<std::string, std::shared_ptr<WsClient>> _sockets;

    // For scripts; the host does not read them.
    static inline int KEEP_ALIVE_INTERVAL = 7;
    static inline int MAX_RECV_LEN = 1 << 20;
    static inline bool ENABLE_LOG = false;
};

}  // namespace gamehost
