#pragma once

#include <functional>
#include <memory>
#include <system_error>

#include "base/Bytes.h"
#include "base/Result.h"
#include "engine/net/ReadAhead.h"

// IPv4 TCP. No call waits for the peer, and every handler runs on the network thread.

namespace gamehost {

/// The addresses of a host name as texts, IPv4 and IPv6 alike. Blocks while a name server answers.
Result<std::vector<std::string>> ResolveHost(const std::string& host);

/// One connection, without delay for small writes. It lasts until `Close`.
class TcpStream {
public:
    struct Handlers {
        /// The bytes lie in the receive buffer until the handler returns.
        std::function<void(ByteView, ReadAhead::Receipt)> received;
        /// Once, as the last call: no error when the peer closed, "cancelled" after `Close`.
        std::function<void(std::error_code)> ended;
        /// Optional.
        std::function<void(std::error_code)> writeFailed;
    };

    /// Fails at once when no socket can be made; otherwise `done` gets the outcome.
    static Result<std::shared_ptr<TcpStream>> Connect(const std::string& ip, int port,
                                                      std::function<void(std::error_code)> done);

    virtual ~TcpStream() = default;

    /// Once connected, on the network thread. Keeps the buffer and the handlers until it has ended.
    virtual void StartReceiving(std::shared_ptr<Bytes> buffer, Handlers handlers) = 0;
    /// Once connected, on any thread: queues the bytes behind those of earlier calls. False, with nothing queued,
    /// when more than `maxQueued` bytes would be waiting for the peer.
    virtual bool Write(ByteView bytes, std::size_t maxQueued) = 0;
    /// Any thread. What is queued still goes out, for as long as the send time-out of 5 s.
    virtual void Close() = 0;
};

/// A listening socket. It lasts until `Close`.
class TcpListener {
public:
    /// Gets the peer as "address:port".
    using Accepted = std::function<void(std::shared_ptr<TcpStream>, std::string)>;

    /// With port 0 the system picks one.
    static Result<std::shared_ptr<TcpListener>> Listen(const std::string& ip, int port, int backlog,
                                                       Accepted accepted);

    virtual ~TcpListener() = default;

    virtual int Port() const = 0;
    /// Any thread, once. The port is free when this returns, but a connection may still be on its way to the
    /// handler.
    virtual void Close() = 0;
};

}  // namespace gamehost
