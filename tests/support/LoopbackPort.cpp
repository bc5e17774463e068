/*
 * Binds a socket to a free loopback port and keeps it bound without listening, so the number stays
 * reserved while the address helpers and the connection probe use it.
 */
#include "support/LoopbackPort.h"

#include <netinet/in.h>
#include <unistd.h>

#include "base/Error.h"

namespace gamehost::test {
namespace {

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int NewSocket() {
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

}  // namespace

// Binding to port 0 lets the system choose, and getsockname then writes the choice into `address`.
// SO_REUSEADDR has to be set before bind to count for it. A failed socket() ends in the same
// error, since setsockopt rejects -1.
LoopbackPort::LoopbackPort() : m_socket(NewSocket()) {
    const int on = 1;
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw Error("cannot get a loopback port");
    m_number = ntohs(address.sin_port);
}

LoopbackPort::~LoopbackPort() {
    close(m_socket);
}

std::string LoopbackPort::Host() const {
    return Format("127.0.0.1:{0}", m_number);
}

std::string LoopbackPort::Url(std::string_view path) const {
    return Format("http://{0}{1}", Host(), path);
}

// A full connect on a throwaway socket, so a listening server sees one short connection for each
// call.
bool LoopbackPort::AcceptsConnections() const {
    const int probe = NewSocket();
    const sockaddr_in address = Loopback(m_number);
    const bool accepted = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return accepted;
}

}  // namespace gamehost::test
