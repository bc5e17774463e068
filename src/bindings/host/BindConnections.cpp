#include "bindings/Bindings.h"
#include "host/net/GNetworkManager.h"
#include "host/net/LZ77.h"
#include "host/net/NetworkManager.h"
#include "host/net/NewNetworkManager.h"
#include "host/tools/Server.h"
#include "host/tools/TelnetManager.h"

namespace gamehost {
namespace {

void BindTcp(Module& globals) {
    globals.Enum<SocketEvent>("SocketEvent");

    globals
        .Library("LZ77")
        // (data) The container of the bytes: the byte 2, their length and their token stream.
        .Method<&LZ77::CompressEx>("CompressEx")
        // (input) The token stream of the bytes alone, without a container.
        .Method<&LZ77::Compress>("Compress")
        // (data, start) The bytes of the container that begins at the position from 0; nil, with an error logged
        // unless nothing is there, for one of another type or of length 0. Damage is logged and gives what could
        // be decoded.
        .Method<&LZ77::DecompressEx>("DecompressEx", Defaults(0))
        // (input, start, total) The bytes of the token stream that begins at the position from 0; a total other
        // than 0 is the length to expect, and another length is logged. Damage is logged and gives what could be
        // decoded.
        .Method<&LZ77::Decompress>("Decompress", Defaults(0, 0));

    globals
        .Class<GNetworkManager>("GNetworkManager")
        // An object of no use: the members belong to the class.
        .Constructor<>()
        // (host, port, serverName) A new framed TCP connection under the name, which destroys the one that had it;
        // the callback hears "open" or "error". Blocks while a host name is looked up.
        .Method<&GNetworkManager::Connect>("Connect")
        // (serverName) The connection of that name, or nil.
        .Method<&GNetworkManager::GetClient>("GetClient")
        // (bytes, serverName) Sends the bytes as one frame on the connection of that name; without one, a warning
        // is logged.
        .Method<&GNetworkManager::Send>("Send")
        // (callback, messageCallback) Sets the functions that hear of every connection: callback(event,
        // connection, reason) for "open", "error" and "close", and messageCallback(connection, body), the body a
        // byte array or "ping" or "pong". Events for nil are dropped.
        .Method<&GNetworkManager::SetNetworkCallback>("SetNetworkCallback")
        // (serverName, connection, event, data) Hands the event of the connection to the callbacks at the next
        // frame, as if it had happened; the name is not read.
        .Method<&GNetworkManager::EnqueueEvent>("EnqueueEvent")
        // (connection, data) Calls the callback with "open" for the connection at once.
        .Method<&GNetworkManager::OnConnOpen>("OnConnOpen")
        // Drops the callbacks, then closes and forgets every connection, with a warning when there were any.
        .Method<&GNetworkManager::Dispose>("Dispose")
        // The name of the game's own connection.
        .Constant("DEFAULT_NAME", GNetworkManager::DEFAULT_NAME);

    globals
        .Class<SocketClient>("SocketClient")
        // (serverName) A connection under the name that `GNetworkManager` does not know, not yet connected; its
        // events reach the callbacks all the same.
        .Constructor<std::string>()
        // Takes the receive buffer that reading needs; without one, a connect ends in "error". A second call does
        // nothing.
        .Method<&SocketClient::Init>("Init")
        // (host, port) Drops the socket it had, with no event for it, and connects over IPv4; the callback hears
        // "open" or "error". Blocks while a host name is looked up.
        .Method<&SocketClient::ConnectServer>("ConnectServer")
        // (bytes) Sends the bytes as one frame, queued and never waiting; while not connected, an error is logged
        // and nothing is sent.
        .Method<&SocketClient::Send>("Send")
        // Sends the keep-alive body "ping"; while not connected, an error is logged.
        .Method<&SocketClient::Ping>("Ping")
        // Sends the keep-alive body "pong"; while not connected, an error is logged.
        .Method<&SocketClient::Pong>("Pong")
        // (code, reason) Drops the socket and clears `loggedIn`; the callback hears "error", and if it was open
        // "error" and "close" after it. The code and the reason are only logged.
        .Method<&SocketClient::Close>("Close")
        // Closes it as `Close` does and gives its receive buffer back, so that it cannot read again before `Init`.
        .Method<&SocketClient::Destory>("Destory")
        // (buffer) Does nothing.
        .Method<&SocketClient::SendMessage>("SendMessage")
        // Why the last connect failed, for logs; empty while none has.
        .Method<&SocketClient::GetLastError>("GetLastError")
        // A text for logs: whether it is connected, the host and port, whether a frame's body is awaited, and its
        // identity.
        .Method<&SocketClient::ToString>("ToString")
        // Whether it is connected. A close turns it false only once the socket's end is seen, with the events that
        // report it.
        .Getter<&SocketClient::IsOpen>("IsOpen")
        // The same as `IsOpen`.
        .Getter<&SocketClient::IsOpen>("IsAlive")
        // The host it was last told to connect to; nil before.
        .Getter<&SocketClient::Host>("Host")
        // The port it was last told to connect to; 0 before.
        .Getter<&SocketClient::Port>("Port")
        // A flag for scripts, one for all connections; every close clears it.
        .Property<[] { return SocketClient::loggedIn.load(); }, [](bool is) { SocketClient::loggedIn = is; }>(
            "loggedIn");
}

/// With the members that both websocket clients have.
template <class Client>
lua::ClassBuilder<Client> DeclareWebSocketClient(const Module& module) {
    return module
        .Class<Client>("WebSocket")
        // (url) A client of a "ws://" URL, closed until it is opened; any other URL, or one with a blank or a
        // control character, is an error.
        .template Constructor<std::string_view>()
        // (text) Sends a text message, in which bytes that are not UTF-8 become U+FFFD; unless it is open, a
        // warning is logged and nothing is sent.
        .template Method<[](Client& ws, std::string_view text) { ws.Send(WebSocketOpcode::Text, text); }>("Send")
        // (bytes) Sends a binary message; unless it is open, a warning is logged and nothing is sent.
        .template Method<[](Client& ws, ByteView data) { ws.Send(WebSocketOpcode::Binary, AsText(data)); }>("Send")
        // (code, reason) Begins to close with that code, 1000 by default, and reason; does nothing unless it is
        // connecting or open.
        .template Method<&Client::Close>("Close", Defaults(WebSocketSession::kNormalClosure, nullptr))
        // The URL it was made with.
        .template Getter<&Client::Url>("Url")
        // Whether it is closed, connecting, open or closing.
        .template Getter<&Client::State>("State")
        // Whether it is open, so that what it sends goes out.
        .template Getter<&Client::IsOpen>("IsOpen");
}

void BindNetworkManager(Module& globals) {
    globals.Enum<WebSocketState>("WebSocketState");

    DeclareWebSocketClient<WebSocket>(globals)
        // Begins to connect unless it is connecting, open or closing; then `OnOpen` is raised, or `OnError` and
        // `OnClose`.
        .Method<[](WebSocket& ws) { ws.Open(); }>("ConnectAsync")
        // (text) Sends a ping with the text, empty by default, of at most 125 bytes; a longer one is an error.
        // Unless it is open, a warning is logged and nothing is sent.
        .Method<[](WebSocket& ws, std::string_view text) { ws.Send(WebSocketOpcode::Ping, text); }>("Ping",
                                                                                                    Defaults(""))
        // Whether received pings are raised by `OnMessage`, as pongs always are; off unless
        // `NetworkManager.Connect` made it.
        .Field<&WebSocket::DeliverPings>("DeliverPings")
        // Once it is open, with the socket and an event object that has no members.
        .Event<&WebSocket::OnOpen>("OnOpen")
        // When a message or a pong arrives, or a ping with `DeliverPings`, with the socket and a
        // `MessageEventArgs`.
        .Event<&WebSocket::OnMessage>("OnMessage")
        // When the connection fails, just before `OnClose`, with the socket and an `ErrorEventArgs`.
        .Event<&WebSocket::OnError>("OnError")
        // Once the connection has ended for any reason, with the socket and a `CloseEventArgs`.
        .Event<&WebSocket::OnClose>("OnClose");

    globals
        .Class<CloseEventArgs>("CloseEventArgs")
        // The close code: 1006 after a failure, 1005 when the close frame gave none.
        .Getter<&CloseEventArgs::Code>("Code")
        // The reason that the close frame gave; empty for none.
        .Getter<&CloseEventArgs::Reason>("Reason");

    // What went wrong.
    globals.Class<ErrorEventArgs>("ErrorEventArgs").Getter<&ErrorEventArgs::Message>("Message");

    globals
        .Class<MessageEventArgs>("MessageEventArgs")
        // The payload as text, in which bytes that are not UTF-8 become U+FFFD.
        .Getter<&MessageEventArgs::Data>("Data")
        // The payload as it came.
        .Getter<[](const MessageEventArgs& e) { return AsBytes(e.payload); }>("Bytes")
        // What the message is: 1 a text, 2 binary, 9 a ping, 10 a pong.
        .Getter<[](const MessageEventArgs& e) { return static_cast<int>(e.opcode); }>("Opcode");

    globals
        .Library("NetworkManager")
        // (host, port) A websocket to "ws://host:port", opening at once, that reports through the callbacks and
        // delivers pings; an earlier one of the same URL stays connected. A bad URL is an error.
        .Method<&NetworkManager::Connect>("Connect")
        // (callback, messageCallback) Sets the functions that hear of its sockets: callback(event, socket,
        // eventObject) for "open", "close" and "error", and messageCallback(socket, text, kind), the kind "ping",
        // "pong" or nil. Events for nil are dropped.
        .Method<&NetworkManager::SetNetworkCallback>("SetNetworkCallback")
        // Drops the callbacks and leaves the sockets as they are.
        .Method<&NetworkManager::Dispose>("Dispose")
        // (socket, eventObject) Has the callback hear "open" of the socket at the next frame.
        .Method<&NetworkManager::OnWsOpen>("OnWsOpen")
        // (socket, eventObject) Has the callback hear "close" of the socket at the next frame, and then forgets
        // its URL.
        .Method<&NetworkManager::OnWsClose>("OnWsClose")
        // (socket, eventObject) Has the callback hear "error" of the socket at the next frame.
        .Method<&NetworkManager::OnWsError>("OnWsError")
        // (socket, eventObject) Has the message callback hear the message at the next frame, as text.
        .Method<&NetworkManager::OnWsMessage>("OnWsMessage");
}

void BindNewNetworkManager(Module& globals) {
    using WsClient = NewNetworkManager::WsClient;
    const Module kit = globals.Open("WebClientKit.WebSocket");

    // (payload) A ping of those bytes, to send any number of times; empty by default.
    kit.Struct<WebSocketFrame>("WebSocketFrame").Method<&WebSocketFrame::NewPing>("NewPing", Defaults(""));

    DeclareWebSocketClient<WebClientSocket>(kit)
        // Begins to connect unless it is connecting, open or closing; then `OnOpen` is called, or `OnError` and
        // `OnClosed`.
        .Method<[](WebClientSocket& ws) { ws.Open(); }>("Open")
        // (frame) Sends a frame made before; a ping of more than 125 bytes is an error. Unless it is open, a
        // warning is logged and nothing is sent.
        .Method<&WebClientSocket::SendFrame>("Send")
        // The function called with the socket once it is open; nil for none.
        .Field<&WebClientSocket::OnOpen>("OnOpen")
        // The function called with the socket and the text of each text message.
        .Field<&WebClientSocket::OnMessage>("OnMessage")
        // The function called with the socket and the bytes of each binary message.
        .Field<&WebClientSocket::OnBytes>("OnBytes")
        // The function called with the socket, the close code and the reason once the connection has ended for any
        // reason.
        .Field<&WebClientSocket::OnClosed>("OnClosed")
        // The function called with the socket and the error when the connection fails, just before `OnClosed`.
        .Field<&WebClientSocket::OnError>("OnError")
        // The function called with the socket and the payload of each ping, which is answered all the same.
        .Field<&WebClientSocket::OnPing>("OnPing")
        // The function called with the socket and the payload of each pong.
        .Field<&WebClientSocket::OnPong>("OnPong");

    globals
        .Class<NewNetworkManager>("NewNetworkManager")
        // An object of no use: the members belong to the class.
        .Constructor<>()
        // (host, port) Registers a client of "ws://host:port", not yet open, and closes the one of that URL that
        // it replaces, whose close the callback never hears; a bad URL is an error.
        .Method<&NewNetworkManager::Connect>("Connect")
        // (callback, messageCallback) Sets the functions that hear of every client: callback(event, client, code,
        // message) for "open", "close" and "error", and messageCallback(client, text, kind), the kind "text"
        // (binary messages too), "ping" or "pong". Events for nil are dropped.
        .Method<&NewNetworkManager::SetNetworkCallback>("SetNetworkCallback")
        // Closes every registered client with 1000 "exit"; each stays registered until its close arrives.
        .Method<&NewNetworkManager::CloseAll>("CloseAll")
        // Drops the callbacks and leaves the clients as they are.
        .Method<&NewNetworkManager::Dispose>("Dispose")
        // (client) At the next frame, marks the client open and has the callback hear "open".
        .Method<&NewNetworkManager::OnWsOpen>("OnWsOpen")
        // (client, code, message) At the next frame, marks the client closed, unregisters it and has the callback
        // hear "close"; nothing is heard for a client that another has replaced.
        .Method<&NewNetworkManager::OnWsClose>("OnWsClose")
        // (client, code, message) Has the callback hear "error" of the client at the next frame.
        .Method<&NewNetworkManager::OnWsError>("OnWsError")
        // (client, text, kind) Has the message callback hear the text and its kind at the next frame.
        .Method<&NewNetworkManager::OnWsMessage>("OnWsMessage")
        // (message) Logs the text as a warning, after "WS_LOG:".
        .Method<&NewNetworkManager::OnWsLog>("OnWsLog")
        // (message) Logs the text as a warning, after "WS_WARN:".
        .Method<&NewNetworkManager::OnWsWarn>("OnWsWarn")
        // A setting for scripts, 7 by default; the host reads nothing of it.
        .Field<&NewNetworkManager::KEEP_ALIVE_INTERVAL>("KEEP_ALIVE_INTERVAL")
        // A setting for scripts, 1048576 by default; the host reads nothing of it.
        .Field<&NewNetworkManager::MAX_RECV_LEN>("MAX_RECV_LEN")
        // A setting for scripts, off by default; the host reads nothing of it.
        .Field<&NewNetworkManager::ENABLE_LOG>("ENABLE_LOG")
        // The registered clients by URL. Writing it replaces them, and so an entry may be nil.
        .Field<&NewNetworkManager::_sockets>("_sockets");

    globals
        .Class<WsClient>("NewNetworkManager.WsClient")
        // (url) A client of the URL that is not registered and not yet open; its events reach the callbacks all
        // the same. A bad URL is an error.
        .Method<&WsClient::New>("New")
        // Begins to connect unless it is connecting, open or closing; the callback then hears "open", or "error"
        // and "close".
        .Method<&WsClient::Connect>("Connect")
        // (text) Sends a text message; unless it is open, a warning is logged and nothing is sent.
        .Method<&WsClient::Send>("Send")
        // Sends an empty ping; unless it is open, a warning is logged and nothing is sent.
        .Method<&WsClient::Ping>("Ping")
        // (code, reason) Begins to close with that code and reason; does nothing unless it is connecting or open.
        .Method<&WsClient::Close>("Close")
        // "WsClient(URL/True)", with whether its socket is open.
        .Method<&WsClient::ToString>("ToString")
        // Its websocket, whose callbacks relay its events and should be left as they are.
        .Getter<&WsClient::InternalWS>("InternalWS")
        // The URL it was made with.
        .Getter<&WsClient::Url>("Url")
        // Whether it is open, as far as the events that the callbacks have heard tell.
        .Field<&WsClient::IsOpen>("IsOpen");
}

void BindTelnet(Module& globals) {
    globals
        .Class<TelnetManager, Behaviour>("TelnetManager")
        // (port) Stops a running console and starts one on the port, 0 for one the system picks; without a login
        // word it only logs an error, and a port that cannot be bound is an error.
        .Method<&TelnetManager::StartTelnet>("StartTelnet")
        // Stops the console, if it runs, and gives the standard streams back their own writers.
        .Method<[](TelnetManager&) { TelnetManager::StopTelnet(); }>("StopTelnet")
        // The game's console component; nil before it is made.
        .Getter<&TelnetManager::Instance>("Instance")
        // The running server; nil while the console is stopped.
        .Field<&TelnetManager::_telnetServer>("_telnetServer")
        // The writer that standard output had before the console last started; nil before it first did.
        .Field<&TelnetManager::_oldWriter>("_oldWriter")
        // What copies the output to the clients, made with the component.
        .Field<&TelnetManager::_telnetWriter>("_telnetWriter");
}

}  // namespace

void BindConnections(Module& globals) {
    BindTcp(globals);
    BindNetworkManager(globals);
    BindNewNetworkManager(globals);
    BindTelnet(globals);
}

}  // namespace gamehost
