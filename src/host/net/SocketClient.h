#pragma once

#include <atomic>
#include <mutex>

#include "engine/net/Tcp.h"
#include "host/net/FrameCutter.h"

namespace gamehost {

enum class SocketEvent { Open = 1, Error, Close, Message, Ping, Pong };
/// Why a connection ended: by a failure, or because the peer closed it.
enum class DisType { Exception, Disconnect };

/// One framed TCP connection to a game server, held by shared pointer and used from the main thread. Whatever
/// happens to it reaches the scripts through `GNetworkManager`; it neither pings nor reconnects by itself.
class SocketClient : public std::enable_shared_from_this<SocketClient> {
public:
    enum class State { WAIT_HEAD, WAIT_BODY };

    /// For scripts. Every close clears it.
    static inline std::atomic<bool> loggedIn = false;

    explicit SocketClient(std::string conn_server_name) : _conn_server_name(std::move(conn_server_name)) {}

    /// Takes the receive buffer; comes before connecting.
    void Init();
    /// Drops the previous socket without an event. Blocks for the look-up of a name, and for nothing else.
    void ConnectServer(const std::string& host, int port);

    void Send(ByteView b);
    void Ping();
    void Pong();
    void SendMessage(const NetBuffer* /*buffer*/) {}

    /// Posts `Error`. If the connection was open, `Error` and `Close` follow, and only then does `IsOpen` change.
    void Close(int code, const OptionalText& reason);
    /// Closes it and gives the receive buffer back.
    void Destory();

    bool IsOpen() const { return _connected; }
    const OptionalText& Host() const { return _host; }
    int Port() const { return _port; }
    std::string GetLastError() const;
    std::string ToString() const;

private:
    /// Tells the completions of the current socket from those of sockets that it has superseded.
    using Attempt = std::uint64_t;

    Status Dial();
    void WriteFrame(ByteView frame);
    void DropSocket();
    void Post(SocketEvent event, std::optional<Bytes> data = {});
    std::string Endpoints() const;

    // On the network thread.
    void OnConnect(Attempt attempt, std::error_code error);
    void NoteConnectFailure(std::error_code error);
    void BeginRead();
    void OnReceive(Attempt attempt, ByteView bytes, ReadAhead::Receipt receipt);
    void OnBody(ByteView body);
    void OnEnded(Attempt attempt, std::error_code error);
    void OnDisconnected(DisType dis, const std::string& msg);

    const std::string _conn_server_name;
    std::atomic<bool> _connected = false;

    /// Guards the rest. The host and the port change on the main thread only, which may read them without it.
    mutable std::recursive_mutex m_mutex;
    OptionalText _host;
    std::string _ip;
    int _port = 0;
    std::string _lastError;
    /// The script line that asked for the connection, for the errors that come of it on the network thread.
    std::string m_cause;
    Attempt m_attempt = 0;
    std::shared_ptr<TcpStream> m_client;
    std::shared_ptr<Bytes> m_byteBuffer;
    FrameCutter m_cutter;
};

}  // namespace gamehost
