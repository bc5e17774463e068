#pragma once

#include <string>

namespace gamehost::test {

/// A TCP port on 127.0.0.1 that the system picked, and gives to nobody else while this exists. Connections to it
/// are refused until a server listens there, on this socket or on one of its own.
class LoopbackPort {
public:
    LoopbackPort();
    LoopbackPort(const LoopbackPort&) = delete;
    ~LoopbackPort();

    int Socket() const { return m_socket; }
    int Number() const { return m_number; }
    /// "127.0.0.1:port".
    std::string Host() const;
    /// `path` begins with "/".
    std::string Url(std::string_view path = "") const;
    bool AcceptsConnections() const;

private:
    int m_socket;
    int m_number = 0;
};

}  // namespace gamehost::test
