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

    globals.Library("LZ77")
        .Method<&LZ77::CompressEx>("CompressEx")
        .Method<&LZ77::Compress>("Compress")
        .Method<&LZ77::DecompressEx>("DecompressEx", Defaults(0))
        .Method<&LZ77::Decompress>("Decompress", Defaults(0, 0));

    globals.Class<GNetworkManager>("GNetworkManager")
        .Constructor<>()
        .Method<&GNetworkManager::Connect>("Connect")
        .Method<&GNetworkManager::GetClient>("GetClient")
        .Method<&GNetworkManager::Send>("Send")
        .Method<&GNetworkManager::SetNetworkCallback>("SetNetworkCallback")
        .Method<&GNetworkManager::EnqueueEvent>("EnqueueEvent")
        .Method<&GNetworkManager::OnConnOpen>("OnConnOpen")
        .Method<&GNetworkManager::Dispose>("Dispose")
        .Constant("DEFAULT_NAME", GNetworkManager::DEFAULT_NAME);

    globals.Class<SocketClient>("SocketClient")
        .Constructor<std::string>()
        .Method<&SocketClient::Init>("Init")
        .Method<&SocketClient::ConnectServer>("ConnectServer")
        .Method<&SocketClient::Send>("Send")
        .Method<&SocketClient::Ping>("Ping")
        .Method<&SocketClient::Pong>("Pong")
        .Method<&SocketClient::Close>("Close")
        .Method<&SocketClient::Destory>("Destory")
        .Method<&SocketClient::SendMessage>("SendMessage")
        .Method<&SocketClient::GetLastError>("GetLastError")
        .Method<&SocketClient::ToString>("ToString")
        .Getter<&SocketClient::IsOpen>("IsOpen")
        .Getter<&SocketClient::IsOpen>("IsAlive")
        .Getter<&SocketClient::Host>("Host")
        .Getter<&SocketClient::Port>("Port")
        .Property<[] { return SocketClient::loggedIn.load(); }, [](bool is) { SocketClient::loggedIn = is; }>(
            "loggedIn");
}

/// With the members that both websocket clients have.
template <class Client>
lua::ClassBuilder<Client> DeclareWebSocketClient(const Module& module) {
    return module.Class<Client>("WebSocket")
        .template Constructor<std::string_view>()
        .template Method<[](Client& ws, std::string_view text) { ws.Send(WebSocketOpcode::Text, text); }>("Send")
        .template Method<[](Client& ws, ByteView data) { ws.Send(WebSocketOpcode::Binary, AsText(data)); }>("Send")
        .template Method<&Client::Close>("Close", Defaults(WebSocketSession::kNormalClosure, nullptr))
        .template Getter<&Client::Url>("Url")
        .template Getter<&Client::State>("State")
        .template Getter<&Client::IsOpen>("IsOpen");
}

void BindNetworkManager(Module& globals) {
    globals.Enum<WebSocketState>("WebSocketState");

    DeclareWebSocketClient<WebSocket>(globals)
        .Method<[](WebSocket& ws) { ws.Open(); }>("ConnectAsync")
        .Method<[](WebSocket& ws, std::string_view text) { ws.Send(WebSocketOpcode::Ping, text); }>("Ping",
                                                                                                    Defaults(""))
        .Field<&WebSocket::DeliverPings>("DeliverPings")
        .Event<&WebSocket::OnOpen>("OnOpen")
        .Event<&WebSocket::OnMessage>("OnMessage")
        .Event<&WebSocket::OnError>("OnError")
        .Event<&WebSocket::OnClose>("OnClose");

    globals.Class<CloseEventArgs>("CloseEventArgs")
        .Getter<&CloseEventArgs::Code>("Code")
        .Getter<&CloseEventArgs::Reason>("Reason");

    globals.Class<ErrorEventArgs>("ErrorEventArgs").Getter<&ErrorEventArgs::Message>("Message");

    globals.Class<MessageEventArgs>("MessageEventArgs")
        .Getter<&MessageEventArgs::Data>("Data")
        .Getter<[](const MessageEventArgs& e) { return AsBytes(e.payload); }>("Bytes")
        .Getter<[](const MessageEventArgs& e) { return static_cast<int>(e.opcode); }>("Opcode");

    globals.Library("NetworkManager")
        .Method<&NetworkManager::Connect>("Connect")
        .Method<&NetworkManager::SetNetworkCallback>("SetNetworkCallback")
        .Method<&NetworkManager::Dispose>("Dispose")
        .Method<&NetworkManager::OnWsOpen>("OnWsOpen")
        .Method<&NetworkManager::OnWsClose>("OnWsClose")
        .Method<&NetworkManager::OnWsError>("OnWsError")
        .Method<&NetworkManager::OnWsMessage>("OnWsMessage");
}

void BindNewNetworkManager(Module& globals) {
    using WsClient = NewNetworkManager::WsClient;
    const Module kit = globals.Open("WebClientKit.WebSocket");

    kit.Struct<WebSocketFrame>("WebSocketFrame").Method<&WebSocketFrame::NewPing>("NewPing", Defaults(""));

    DeclareWebSocketClient<WebClientSocket>(kit)
        .Method<[](WebClientSocket& ws) { ws.Open(); }>("Open")
        .Method<&WebClientSocket::SendFrame>("Send")
        .Field<&WebClientSocket::OnOpen>("OnOpen")
        .Field<&WebClientSocket::OnMessage>("OnMessage")
        .Field<&WebClientSocket::OnBytes>("OnBytes")
        .Field<&WebClientSocket::OnClosed>("OnClosed")
        .Field<&WebClientSocket::OnError>("OnError")
        .Field<&WebClientSocket::OnPing>("OnPing")
        .Field<&WebClientSocket::OnPong>("OnPong");

    globals.Class<NewNetworkManager>("NewNetworkManager")
        .Constructor<>()
        .Method<&NewNetworkManager::Connect>("Connect")
        .Method<&NewNetworkManager::SetNetworkCallback>("SetNetworkCallback")
        .Method<&NewNetworkManager::CloseAll>("CloseAll")
        .Method<&NewNetworkManager::Dispose>("Dispose")
        .Method<&NewNetworkManager::OnWsOpen>("OnWsOpen")
        .Method<&NewNetworkManager::OnWsClose>("OnWsClose")
        .Method<&NewNetworkManager::OnWsError>("OnWsError")
        .Method<&NewNetworkManager::OnWsMessage>("OnWsMessage")
        .Method<&NewNetworkManager::OnWsLog>("OnWsLog")
        .Method<&NewNetworkManager::OnWsWarn>("OnWsWarn")
        .Field<&NewNetworkManager::KEEP_ALIVE_INTERVAL>("KEEP_ALIVE_INTERVAL")
        .Field<&NewNetworkManager::MAX_RECV_LEN>("MAX_RECV_LEN")
        .Field<&NewNetworkManager::ENABLE_LOG>("ENABLE_LOG")
        .Field<&NewNetworkManager::_sockets>("_sockets");

    globals.Class<WsClient>("NewNetworkManager.WsClient")
        .Method<&WsClient::New>("New")
        .Method<&WsClient::Connect>("Connect")
        .Method<&WsClient::Send>("Send")
        .Method<&WsClient::Ping>("Ping")
        .Method<&WsClient::Close>("Close")
        .Method<&WsClient::ToString>("ToString")
        .Getter<&WsClient::InternalWS>("InternalWS")
        .Getter<&WsClient::Url>("Url")
        .Field<&WsClient::IsOpen>("IsOpen");
}

void BindTelnet(Module& globals) {
    globals.Class<TelnetManager, Behaviour>("TelnetManager")
        .Method<&TelnetManager::StartTelnet>("StartTelnet")
        .Method<[](TelnetManager&) { TelnetManager::StopTelnet(); }>("StopTelnet")
        .Getter<&TelnetManager::Instance>("Instance")
        .Field<&TelnetManager::_telnetServer>("_telnetServer")
        .Field<&TelnetManager::_oldWriter>("_oldWriter")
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
